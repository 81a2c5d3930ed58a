/*
 * Plays the game by pushing input events and running fixed steps of a sixtieth of a second. A
 * pointer action gets its place from Find and ends in Perform, which waits a few frames; RunFrame
 * counts them, throws logged errors and carries out restarts the game asks for. Expectations and
 * searches share Await, which looks again until its complaint is empty. The frame count runs on
 * across restarts and serves as both the default device clock and the measure of patience.
 */
#include "replay/player.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "app/launch.h"
#include "engine/base/dispatcher.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/host/presenter.h"
#include "engine/input/input.h"
#include "replay/saved_game.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;

constexpr int kFramesPerSecond = 60;
constexpr float kStep = 1.0f / kFramesPerSecond;
constexpr auto kFirstLaunch = std::chrono::sys_days(2025y / 6 / 2) + 12h;

constexpr float kPauseSeconds = 0.35f;  // after each action, as a quick hand would
constexpr float kLookSeconds = 0.05f;   // between looks at something awaited
constexpr int kDragFrames = 12;
constexpr int kMostTapsInDialogue = 500;

const std::string kDialogue = "Window_Chat";
const std::string kTitle = "Window_Start";
const std::string kContinue = "BtnContinue";
const std::string kPurchaseMade = "购买成功";  // good news, which the store logs as an error

std::string Unless(bool holds, const char* complaint) {
    return holds ? "" : complaint;
}

}  // namespace

Player::Player(PlayerOptions options) : m_Options(std::move(options)) {
    ApplicationSetup& setup = m_Options.setup;
    if (!setup.seed) setup.seed = 1;
    if (!setup.utcOffset) setup.utcOffset = 0s;
    // Game time, not real time: after 90 frames it reads 1.5 seconds past the first launch. It
    // captures this, so the player must stay where it was built.
    if (!setup.deviceClock)
        setup.deviceClock = [this] { return kFirstLaunch + m_Frames.load() * 1000ms / kFramesPerSecond; };
    // Wrapped once here, as the same setup serves each relaunch. The lock lets messages come from
    // other threads.
    setup.logSink = [this, onward = setup.logSink](LogLevel level, const std::string& message) {
        const std::lock_guard lock(m_ErrorMutex);
        if (level >= LogLevel::Error) m_Errors.push_back(message);
        if (onward) onward(level, message);
    };
    m_App = Launch(setup, m_Options.prepare);
}

// Does nothing unless restarts are asked for and some input went in since the launch. A run that
// was still on the title is left there after the restart, without a tap on Continue.
void Player::Step() {
    if (!m_Options.restartEachStep || !m_ActedSinceLaunch) return;
    const bool onTitle = Sight::IsActive(kTitle);
    Restart();
    if (onTitle) return;
    Tap(kContinue);
    Await([] { return Unless(!Sight::IsActive(kTitle), "the title stays up after Continue"); });
    // The tap on Continue has set this again; left so, a step directly after this one would
    // relaunch for nothing.
    m_ActedSinceLaunch = false;
}

void Player::Tap(const Place& place) {
    const Vec2 pixel = Screen::ToPixel(Find(place, Gesture::Tap));
    // Both in one frame, so that what moves cannot slip away in between.
    Input::Push(PointerPressed{pixel});
    Perform(PointerReleased{pixel});
}

void Player::Drag(const Place& place, Vec2 distance) {
    const Vec2 start = Find(place, Gesture::Drag);
    Input::Push(PointerPressed{Screen::ToPixel(start)});
    // A drag of 120 units moves 10 in each of 12 frames; the frame run before each move keeps it
    // apart from the press and from the move before.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        RunFrame();
        Input::Push(PointerMoved{Screen::ToPixel(start + distance * (static_cast<float>(frame) / kDragFrames))});
    }
    Wait(kPauseSeconds);  // the hand stops before it lets go, so nothing is flung
    Perform(PointerReleased{Screen::ToPixel(start + distance)});
}

void Player::Scroll(const Place& place, float notchesDown) {
    Input::Push(PointerMoved{Screen::ToPixel(Find(place, Gesture::Scroll))});
    Perform(WheelTurned{{0, -notchesDown}});
}

void Player::Talk() {
    Await([] { return Unless(Sight::IsActive(kDialogue), "nobody speaks"); });
    for (int taps = 0; Sight::IsActive(kDialogue); ++taps) {
        if (taps == kMostTapsInDialogue) throw ReplayError("the dialogue does not end");
        Tap(kDialogue);
    }
}

void Player::Type(const std::string& text) {
    Perform(TextTyped{text});
}

void Player::PressKey(Key key) {
    Input::Push(KeyPressed{key});
    RunFrame();
    Perform(KeyReleased{key});
}

void Player::Wait(float seconds) {
    // Rounded to whole frames: 0.35 seconds is 21 of them, 0.05 is 3, and zero or less runs none.
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void Player::Restart() {
    Quit();
    m_App = Launch(m_Options.setup, m_Options.prepare);
    m_ActedSinceLaunch = false;
}

void Player::Monkey(unsigned seed, int count) {
    AllowError(kPurchaseMade);
    std::mt19937 dice(seed);
    const auto roll = [&](std::size_t sides) { return dice() % sides; };
    // In canvas units from the centre: rolls of 750 and 500 give a point a quarter of the screen's
    // width to the right, at mid-height.
    const auto anywhere = [&] { return (Vec2{roll(1000), roll(1000)} / 1000.0f - 0.5f) * Screen::Size(); };
    for (int action = 0; action < count; ++action) {
        const Gesture gesture = roll(5) == 0 ? Gesture::Drag : Gesture::Tap;
        const std::optional<Vec2> target = roll(8) == 0 ? std::nullopt : Sight().RandomTarget(gesture, dice);
        const Vec2 point = target ? *target : anywhere();
        try {
            gesture == Gesture::Tap ? Tap(point) : Drag(point, anywhere() * 0.6f);
        } catch (const ReplayError& error) {
            throw ReplayError(
                fmt::format("action {} at ({:.0f}, {:.0f}): {}", action + 1, point.x, point.y, error.what()));
        }
    }
}

void Player::ExpectKey(const std::string& key, bool wanted) {
    // Reads the files afresh at each look, so a save written some frames late still counts. With
    // wanted false it passes at the first look without the key and does not watch further.
    Await([&] {
        const bool done = SavedGame::HasKey(m_Options.setup.dataDir, key);
        return Unless(done == wanted, done ? "the key is saved as done" : "the key is not saved as done");
    });
}

void Player::ExpectItem(const std::string& item, bool wanted) {
    Await([&] {
        const bool held = SavedGame::HasItem(m_Options.setup.dataDir, item);
        return Unless(held == wanted, held ? "the item is in the bag" : "the item is not in the bag");
    });
}

void Player::ExpectShown(const std::string& name, bool wanted) {
    Await([&] { return Unless(Sight().IsShown(name) == wanted, wanted ? "it is not shown" : "it is shown"); });
}

void Player::ExpectText(const std::string& name, const std::string& text) {
    Await([&]() -> std::string {
        const std::vector<std::string> texts = Sight().Texts(name);
        if (std::ranges::count(texts, text) > 0) return {};
        return texts.empty() ? "it shows no text" : fmt::format("it says \"{}\"", fmt::join(texts, "\", \""));
    });
}

void Player::AllowError(const std::string& text) {
    m_AllowedErrors.push_back(text);
}

void Player::Shot(const std::filesystem::path& file) {
    RunFrame();
    if (!CaptureScreen().SavePng(file)) throw ReplayError("the picture cannot be written");
    ThrowLoggedError();
}

void Player::Quit() {
    m_App.reset();
    ThrowLoggedError();
}

void Player::RunFrame() {
    const Action runFrame = [] { App().Frame(kStep); };
    m_Options.aroundFrame ? m_Options.aroundFrame(runFrame) : runFrame();
    ++m_Frames;
    // Errors come before the exit request, so a frame that logs one and asks to restart still
    // fails.
    ThrowLoggedError();
    if (const auto& exit = App().RequestedExit()) {
        if (!exit->restart) throw ReplayError("the game quit");
        Restart();
    }
    // Game time must not run away from work that takes real time.
    if (Dispatcher::Busy()) std::this_thread::sleep_for(2ms);
}

void Player::ThrowLoggedError() {
    const std::lock_guard lock(m_ErrorMutex);
    // The list is emptied first, so an error is not reported twice. Allowed texts match as
    // substrings, and must be allowed before the frame that logs them is checked.
    for (const std::string& error : std::exchange(m_Errors, {})) {
        const auto allows = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(m_AllowedErrors, allows)) throw ReplayError("the game logged an error: " + error);
    }
}

void Player::Perform(InputEvent event) {
    m_ActedSinceLaunch = true;
    Input::Push(std::move(event));
    Wait(kPauseSeconds);
}

Vec2 Player::Find(const Place& place, Gesture gesture) {
    if (const auto* point = std::get_if<Vec2>(&place)) return *point;
    Sight::Aim aim;
    std::optional<Sight::Hole> lastHole;
    Await([&] {
        Sight sight;
        // A hole counts only once two looks running find it the same; one still growing or moving
        // is ignored.
        if (std::exchange(lastHole, sight.OpenHole()) != sight.OpenHole()) sight.IgnoreHole();
        const auto& name = std::get<std::string>(place);
        aim = sight.AimAt(name, gesture);
        // A name outside its list's view is scrolled towards by one notch a look. The turn aims at
        // a point, so Scroll comes back into Find without a search.
        if (const auto turn = aim.point ? std::nullopt : Sight::TurnTowards(name))
            Scroll(turn->point, turn->notchesDown);
        return aim.obstacle;
    });
    // Await has returned, so the obstacle is empty, which AimAt leaves so only along with a point.
    return *aim.point;
}

void Player::Await(const std::function<std::string()>& complaint) {
    // Before its first frame a scene has neither started nor been laid out.
    if (Time::FrameCount() == 0) RunFrame();
    // In frames: 20 seconds is 1200. Frames that the complaint itself runs, as when Find scrolls,
    // count too.
    const std::int64_t deadline = m_Frames + std::llround(m_Options.patienceSeconds * kFramesPerSecond);
    for (std::string text = complaint(); !text.empty(); text = complaint()) {
        if (m_Frames >= deadline) throw ReplayError(text);
        Wait(kLookSeconds);
    }
}

}  // namespace lantern
