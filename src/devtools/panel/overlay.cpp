/*
 * Keeps the tree of debug panels in one application-wide state and draws the panel that is
 * current. Init makes the root and lets the registers fill it; they add items through
 * DevViewMaker, which walks a path from the root and makes panels on the way. Buttons then move
 * the current pointer within that tree, which owns every panel it can reach.
 */
#include "devtools/panel/overlay.h"

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "devtools/panel/dev_utility.h"
#include "devtools/panel/registers.h"
#include "engine/application.h"
#include "engine/base/screen.h"

namespace lantern::Kestrin::Develope {
namespace {

// Members are destroyed in reverse order, so the root and its items go before the registers they
// may call into. Keep `registers` declared first.
struct OverlayState {
    std::vector<std::unique_ptr<DevelopeButtonRegister>> registers;  // kept, as their items may call back into them
    std::unique_ptr<DevPannel> root;
    IDevGUIContainer* currentContainer = nullptr;
    Transform originMatrix;
    bool isOpen = false;
};

OverlayState& State() {
    return App().Slot<OverlayState>();
}

// The panel of that name within `current`; `current` itself when something else has the name.
IDevGUIContainer& Enter(IDevGUIContainer& current, const std::string& name) {
    IDevGUIRenderer* child = current.FindChild(name);
    if (!child) {
        const auto panel = std::make_shared<DevPannel>(name);
        // The plain pointer to the parent holds because the parent owns the Next button, which in
        // turn owns this panel. That button also keeps the returned reference alive.
        panel->AddContent(std::make_shared<DevButtonBack>("返回", &current));
        current.AddContent(std::make_shared<DevButtonNext>(name, panel));
        return *panel;
    }
    // A child can be a container itself or a link to one. Any other kind is logged, and the item
    // then lands in the current panel.
    if (auto* container = dynamic_cast<IDevGUIContainer*>(child)) return *container;

    const auto* link = dynamic_cast<IDevGUILinkerCommand*>(child);
    if (link && link->NextPannel()) return *link->NextPannel();
    Log::e(link ? fmt::format("<color=red>{0}</color> 没有下级界面", name)
                : fmt::format("<color=red>{0}</color> type=={1} , 不是 IDevGUIContainer 类型", name,
                              TypeName(typeid(*child))));
    return current;
}

}  // namespace

void DevGUIRenderer::Init() {
    OverlayState& state = State();
    if (state.root) return;
    // The root must be set before the registers run: their items go through root(), which calls
    // Init again and has to find it there.
    state.root = std::make_unique<DevPannel>("Root");
    state.root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
    state.registers = DevUtility::CreateInherit<DevelopeButtonRegister>(&DevelopeButtonRegister::Init, GameRegisters());
    state.currentContainer = state.root.get();
}

IDevGUIContainer& DevGUIRenderer::root() {
    Init();
    return *State().root;
}

IDevGUIContainer* DevGUIRenderer::CurrentContainer() {
    return State().currentContainer;
}

void DevGUIRenderer::SetPannel(IDevGUIContainer* container) {
    if (container) State().currentContainer = container;
}

bool DevGUIRenderer::IsOpen() {
    return State().isOpen;
}

void DevGUIRenderer::ToggleVisible(bool isOpen) {
    State().isOpen = isOpen;
}

void DevGUIRenderer::DrawGUI() {
    if (!IsOpen() || !CurrentContainer()) return;
    Gui::Box({Vec2(0), Screen::PixelSize()});
    SetMatrix();
    // An exception from an item is logged here, so the matrix is still put back for whatever draws
    // next.
    try {
        CurrentContainer()->DrawGUI({Vec2(0), kPanelSpace});
    } catch (const std::exception& error) {
        Log::e(error.what());
    }
    BackMatrix();
}

void DevGUIRenderer::SetMatrix() {
    State().originMatrix = Gui::Matrix();
    // Each axis is scaled on its own, so the panel fills the screen: 1280 by 2276 pixels gives a
    // scale of 2 both ways, and other proportions stretch it.
    Gui::SetMatrix(Transform::From(Vec2(0), 0, Vec2(Screen::PixelSize()) / kPanelSpace));
}

void DevGUIRenderer::BackMatrix() {
    Gui::SetMatrix(State().originMatrix);
}

void DevViewMaker::AddContent(const std::string& path, DevItem item) {
    IDevGUIContainer* current = &DevGUIRenderer::root();
    for (const std::string& name : SplitAt(path, '/')) {
        // Empty names are skipped, so an empty path means the root, and doubled or trailing
        // slashes make no nameless panels.
        if (!name.empty()) current = &Enter(*current, name);
    }
    current->AddContent(std::move(item));
}

void Dev2UITester::StartTest() {
    DevViewMaker::AddContent("你好/1/1", std::make_shared<DevButtonDelegate>("a", [] {}));
}

}  // namespace lantern::Kestrin::Develope
