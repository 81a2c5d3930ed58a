#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace lantern {

// The developer test scene: pages of buttons that run every harness and the identity flow, over the end of the log.
class TestScene : public Component {
public:
    static void Describe(Schema<TestScene>& schema);

    // Over the game. Only the developer build has its template.
    static void Open();
    void Close() { GetNode().Destroy(); }

    void Start() override;

private:
    // A button: its caption, which is its object's name too, and what it does.
    struct Entry {
        std::string name;
        Action run;
    };
    using Entries = std::vector<Entry>;

    static Entries SdkPage();
    static Entries AttributionPage();
    static Entries CloudPage();
    Entries RealNamePage() const;
    static Entries IdentityPage();

    void Fill(Node& grid, const Entries& entries);
    void AppendToLog(const std::string& line);

    TemplatePtr m_ButtonTemplate;
    Ref<Node> m_Tabs;
    Ref<Node> m_Page;
    Ref<Text> m_Status;
    Ref<Text> m_Log;
    Ref<InputField> m_TestCode;
    std::deque<std::string> m_LastLines;
};

}  // namespace lantern
