/*
 * Drives the debug overlay from the frame callbacks: the first Update sets everything up, later
 * ones read the keys, and OnGUI hands the drawing to DevGUIRenderer. Errors from the platform log
 * pass through LogCallback to a handler kept in the application's slot, not in this component.
 */
#include "devtools/panel/develope_manager.h"

#include <algorithm>

#include "core/log.h"
#include "devtools/panel/log_viewer.h"
#include "devtools/panel/overlay.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "sdk/tools.h"

namespace lantern::Kestrin::Develope {
namespace {

constexpr int kCirclesToShowLog = 5;
constexpr float kSlowestScale = 0.01f;
constexpr float kFastestScale = 100;
constexpr float kSlowMotionScale = 0.1f;

struct ManagerState {
    std::function<void(const std::string&)> onLogCallback;
};

void FollowTimeScaleKeys() {
    // An answer with an M in it must not slow the game down.
    if (Input::TypingArea() || Gui::WantsText()) return;
    // The scale is read anew for each key and then clamped: 80 doubled gives 100, not 160. A scale
    // of 0 becomes 0.01 on Period or Comma, so either key sets a stopped game moving.
    const auto on = [](Key key, float scale) {
        if (Input::KeyWasPressed(key)) Time::SetScale(std::clamp(scale, kSlowestScale, kFastestScale));
    };
    on(Key::Period, Time::Scale() * 2);
    on(Key::Comma, Time::Scale() / 2);
    on(Key::Slash, 1);
    on(Key::M, kSlowMotionScale);
}

}  // namespace

// The viewer goes on the manager's own node, unless the scene already has one.
void DevelopeManager::InitAuto() {
    Node& node = Instance()->GetNode();
    if (K_SDK::Tools::IsDev() && !Scene::Instance().FindComponent<LogViewer>()) node.AddComponent<LogViewer>();
    Log::i("CREATE DEV INSTANCE");
}

std::function<void(const std::string&)>& DevelopeManager::OnLogCallback() {
    return App().Slot<ManagerState>().onLogCallback;
}

void DevelopeManager::InitIfNeed() {
    // The flag is set before the work starts, so a call made from within Init returns at once.
    if (std::exchange(m_Inited, true)) return;
    Init();
    DevGUIRenderer::Init();
}

void DevelopeManager::Init() {
    PlatformLog::Listen(*this, [this](LogLevel level, const std::string& message) { LogCallback(message, "", level); });
    auto* viewer = Scene::Instance().FindComponent<LogViewer>();
    // Asks for more circles than the viewer's default of one, so a chance loop does not open the
    // log.
    if (viewer && K_SDK::Tools::IsDev()) viewer->numOfCircleToShow = kCirclesToShowLog;
}

void DevelopeManager::LogCallback(const std::string& condition, const std::string& /*stackTrace*/, LogLevel type) {
    if (type != LogLevel::Error || !OnLogCallback() || !K_SDK::Tools::IsDev()) return;
    OnLogCallback()("<color=red>" + condition + "</color>");
}

void DevelopeManager::Toggle() {
    if (K_SDK::Tools::IsDev()) DevGUIRenderer::ToggleVisible(!DevGUIRenderer::IsOpen());
}

void DevelopeManager::Open() {
    DevGUIRenderer::ToggleVisible(true);
}

void DevelopeManager::Close() {
    DevGUIRenderer::ToggleVisible(false);
}

void DevelopeManager::Update() {
    InitIfNeed();
    if (Input::KeyWasPressed(Key::Escape)) Toggle();
    FollowTimeScaleKeys();
}

void DevelopeManager::OnGUI() {
    DevGUIRenderer::DrawGUI();
}

}  // namespace lantern::Kestrin::Develope
