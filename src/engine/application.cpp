/*
 * Carries one run from its first slots to its teardown, and takes each frame through its steps in
 * a fixed order. The slots are single objects of any type, found by the address of a key and
 * destroyed in the reverse of the order they were finished in. currentApplication is how Current
 * and App find the run, and it is cleared last, as slots may still be asked for while others are
 * destroyed. Quit and Restart only note a wish, and Frame does not act on it.
 */
#include "engine/application.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/application_setup.h"
#include "engine/base/dispatcher.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/net/network.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace lantern {
namespace {

std::atomic<Application*> currentApplication = nullptr;

}  // namespace

struct Application::State {
    struct OwnedSlot {
        const void* key;
        std::unique_ptr<void, void (*)(void*)> value;
    };

    explicit State(ApplicationSetup given) : setup(std::move(given)) {}

    ApplicationSetup setup;
    // Recursive, since making one slot may ask for another on the same thread while the lock is
    // held.
    std::recursive_mutex slotMutex;
    std::unordered_map<const void*, void*> slotByKey;
    // In the order they were finished: a slot that is made inside another's constructor comes
    // first here, and so outlives it.
    std::vector<OwnedSlot> slots;
    std::optional<Exit> exit;
    std::atomic<bool> running = true;
    bool paused = false;
    float secondsPaused = 0;
};

Application::Application(ApplicationSetup setup) : m_State(std::make_unique<State>(std::move(setup))) {
    if (currentApplication) throw std::logic_error("Only one application can run at a time");
    currentApplication = this;
    // The oldest slots are destroyed last, and these are the ones that every other may still use.
    Dispatcher::RunPosted();
    Screen::SetPixelSize(Setup().screenSize);
    Preferences::Instance();
    Network::Instance();
    Slot<Scene>();
}

Application::~Application() {
    Scene& scene = Scene::Instance();
    // Components hear of the quit while the scene is whole and IsRunning is still true. The flag
    // falls before Clear, so whatever runs during the clearing can tell that the end has come.
    scene.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    m_State->running = false;
    scene.Clear();
    DropAllRoutines();
    Dispatcher::Stop();
    DestroySlots();
    currentApplication = nullptr;
}

Application* Application::Current() {
    return currentApplication;
}

const ApplicationSetup& Application::Setup() const {
    return m_State->setup;
}

void Application::Frame(float realSeconds) {
    if (m_State->paused) {
        // Gathered up and handed to Time in one piece by the next frame that runs: three paused
        // calls of 0.5 give it 1.5 seconds, and the exchange below sets the sum back to 0.
        m_State->secondsPaused += realSeconds;
        return;
    }
    Scene& scene = Scene::Instance();
    Time::Advance(realSeconds, std::exchange(m_State->secondsPaused, 0));
    Input::BeginFrame();
    Network::Instance().DeliverReplies(realSeconds);
    scene.StartNewComponents();
    Dispatcher::RunPosted();
    EventRouter::Instance().RouteInput();
    scene.Update();
    ResumeRoutines();
    AdvanceTweens(Time::Delta());
    scene.LateUpdate();
    // Comes after the updates, routines and tweens, so that layouts take in what these changed in
    // the same frame.
    RebuildAllLayouts();
    Gui::RunPass();
    scene.FinishDestruction();
    Preferences::Instance().SaveNewChanges();
}

void Application::Resize(Vec2i pixels) {
    if (pixels == Screen::PixelSize()) return;
    Screen::SetPixelSize(pixels);
    Scene::Instance().Broadcast([](Component& component) { component.OnScreenResized(); });
}

void Application::SetPaused(bool paused) {
    // The flag is set before the broadcast, because components read it back through IsPaused, as
    // AudioSource does. Setting the same value again tells nobody.
    if (std::exchange(m_State->paused, paused) == paused) return;
    Scene::Instance().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

bool Application::IsPaused() const {
    return m_State->paused;
}

void Application::Quit(int exitCode) {
    // The latest wish replaces an earlier one whole: Quit(3) and then Restart leaves code 0 with
    // restart set.
    m_State->exit = Exit{.code = exitCode};
}

void Application::Restart() {
    m_State->exit = Exit{.restart = true};
}

const std::optional<Application::Exit>& Application::RequestedExit() const {
    return m_State->exit;
}

bool Application::IsRunning() const {
    return m_State->running;
}

void* Application::FindOrMakeSlot(const void* key, void* (*make)(), void (*destroy)(void*)) {
    const std::lock_guard lock(m_State->slotMutex);
    if (const auto found = m_State->slotByKey.find(key); found != m_State->slotByKey.end()) return found->second;
    // Runs under the lock, so two threads that ask at once get the same object. The key is entered
    // only afterwards, so a constructor must not ask for its own slot, or it would be made again
    // without end.
    void* value = make();
    m_State->slots.push_back({key, {value, destroy}});
    return m_State->slotByKey[key] = value;
}

void Application::DestroySlots() {
    std::unique_lock lock(m_State->slotMutex);
    while (!m_State->slots.empty()) {
        State::OwnedSlot slot = std::move(m_State->slots.back());
        m_State->slots.pop_back();
        // A slot may join threads that ask for other slots, so it goes without the lock.
        lock.unlock();
        slot.value.reset();
        lock.lock();
        // Until now the key still leads to the old address, so a request made during the
        // destruction does not make a second object. Slots newly made meanwhile are caught by the
        // loop's next round.
        m_State->slotByKey.erase(slot.key);
    }
}

Application& App() {
    // Read once, so that the pointer checked is the one returned.
    Application* application = currentApplication;
    if (!application) throw std::logic_error("No application is running");
    return *application;
}

}  // namespace lantern
