#pragma once

#include "puzzles/missions/script.h"

namespace lantern {

// A page of the diary, on the node of its text, which types itself out the first time it is read.
class StoryPanel : public SceneScript {
public:
    static void Describe(Schema<StoryPanel>& schema);

    void OnEnable() override;

    // Opens the page, and the next time puts it away.
    void GoStory();

protected:
    StoryPanel(std::string key, std::string textId) : m_Key(std::move(key)), m_TextId(std::move(textId)) {}

private:
    std::string m_Key;
    std::string m_TextId;
    Ref<Node> BtnBack;
    bool isActive = false;
};

struct PlayStory : StoryPanel {
    PlayStory() : StoryPanel("PlayStory", "2027") {}
};

struct PlayStory2 : StoryPanel {
    PlayStory2() : StoryPanel("PlayStory2", "2028") {}
};

struct PlayStory3 : StoryPanel {
    PlayStory3() : StoryPanel("PlayStory3", "2029") {}
};

struct PlayStory4 : StoryPanel {
    PlayStory4() : StoryPanel("PlayStory4", "2030") {}
};

struct PlayStory5 : StoryPanel {
    PlayStory5() : StoryPanel("PlayStory5", "2031") {}
};

}  // namespace lantern
