#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "shell/ui/window_base.h"

namespace lantern {

class Image;
class Sprite;
class Text;

// Plays a paragraph of dialogue, a line for each tap, between a speaker on the left and Wen on the right.
class Window_Chat : public CoveringWindow {
public:
    using FinishedCallBack = std::function<void(const std::string& paragraphId)>;

    static constexpr WindowName kName = WindowName::Window_Chat;

    static void Describe(Schema<Window_Chat>& schema);

    // Opens the window, which then blocks the game until a paragraph has played. Chat() does not.
    static Window_Chat& GetWindow();

    void Init(WindowName name) override;

    // In place of any other paragraph. The callback runs once the window has closed, and saving makes the id a done
    // progress key. An unknown paragraph ends at once and gives null.
    Window_Chat* StartChat(const std::string& paragraphId, FinishedCallBack finishedCallBack, bool isSave);
    // With a prefix before every line.
    void StartChat(const std::string& addStr, const std::string& paragraphId);
    // Adds to the callback.
    Window_Chat& SetFinishCallBack(FinishedCallBack callback);

    void Btn_ContentClick();

    void ShowDust();
    void HideDust();
    // Enables or disables the portrait, the name and the name's backdrop of the first speaker slot.
    void SetLeftSpeakerEnabled(bool enabled);

    // For the time between missions: after Close, brings an unfinished paragraph back or drops it.
    void Resume();
    void Abandon();

private:
    Routine Begin();
    void SetContentText();
    void ShowSpeaker(std::size_t slot, int speaker, const std::string& name);
    void TintSpeaker(std::size_t slot, Color color);
    void Finish();

    Ref<Image> m_MaskImage;
    std::array<Ref<Image>, 2> m_ChImages;
    std::array<Ref<Text>, 2> m_ChNameTexts;
    Ref<Text> m_ContentText;
    Ref<Node> m_CursorTrans;
    std::array<Ref<Image>, 2> m_ChNameBgTrans;
    std::array<float, 2> m_NameBgHeights{};  // as the template has them
    std::shared_ptr<const Sprite> m_DefaultMaskSprite;
    float m_PerWordSpeed = 0.05f;
    std::string m_ParagraphId;
    std::vector<std::string> m_TextsId;  // empty while no paragraph is under way
    bool m_IsTypeWord = false;
    bool m_IsBegin = false;
    bool m_IsSave = false;
    std::size_t m_NowIndex = 0;  // of the next line
    Ref<Image> Dust;
    FinishedCallBack m_FinishedCallBack;
    std::string m_FirstAddStr;
    Tween m_CursorTweener;
    Tween m_Typing;
};

// The dialogue window as it is, without opening it; missing before the first paragraph of a run.
Ref<Window_Chat> Chat();

// Plays a paragraph and saves it as read. A follow-up that uses a component is wrapped in Guarded.
void PlayDialogue(const std::string& paragraphId, Action followUp = {});

}  // namespace lantern
