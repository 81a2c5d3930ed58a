#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/node.h"

namespace lantern {

// A member's name is also that of the window's template.
enum class WindowName {
    Window_Start,
    Window_Bag,
    Window_Tips,
    Window_Chat,
    Window_CW,
    Window_Common,
    Window_Setting,
    Window_Store,
    Window_Pause,
    Window_Aprise,
    Window_AlreadyBuyTip
};

constexpr auto EnumNames(WindowName) {
    return std::array{"Window_Start", "Window_Bag",    "Window_Tips",         "Window_Chat",
                      "Window_CW",    "Window_Common", "Window_Setting",      "Window_Store",
                      "Window_Pause", "Window_Aprise", "Window_AlreadyBuyTip"};
}

// The layers of windows. Within one, the window opened last is on top.
enum class Depth { Down, Mid, Top };

constexpr auto EnumNames(Depth) {
    return std::array{"Down", "Mid", "Top"};
}

// A window, made once from its template and from then on only shown and hidden. Each kind names its own template with
// `static constexpr WindowName kName`.
class WindowBase : public Component {
public:
    static void Describe(Schema<WindowBase>& schema);

    virtual void Init(WindowName name) { m_WindowName = name; }
    virtual void Open();
    virtual void Close();
    void Btn_CloseWindow();

    bool IsOpen() const { return GetNode().IsActiveSelf(); }
    Depth GetDepth() const { return m_Depth; }

private:
    Depth m_Depth = Depth::Down;
    WindowName m_WindowName = WindowName::Window_Start;
};

// A window that covers the mission: GameDataManager::OtherOpen holds for as long as any of them is up.
class CoveringWindow : public WindowBase {
public:
    void Open() override;
    void Close() override;
};

}  // namespace lantern
