#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/input/input_event.h"
#include "replay/replay_error.h"
#include "replay/sight.h"

namespace lantern {

struct PlayerOptions {
    // It needs the two folders. Left empty, the seed and the clock are fixed ones, so that a run repeats exactly.
    ApplicationSetup setup;
    bool restartEachStep = false;
    float patienceSeconds = 20;  // of game time, for something to come within reach or to hold
    std::function<void(const Action& runFrame)> aroundFrame;  // for those who time or draw each frame
    Action prepare;                                           // as for Launch, at every launch
};

// Launches the real game without a window and plays it at a fixed step, with a player's powers and no others. Each
// method is a line of docs/replay.md; it throws ReplayError if that does not hold or the game logs an unexpected error.
class Player {
public:
    // An object's name or the end of its path, or a point in canvas units from the centre with y up.
    using Place = std::variant<std::string, Vec2>;

    explicit Player(PlayerOptions options);

    void Step();
    void Tap(const Place& place);
    void Drag(const Place& place, Vec2 distance);
    void Scroll(const Place& place, float notchesDown);
    void Talk();
    void Type(const std::string& text);
    void PressKey(Key key);
    void Wait(float seconds);
    void Restart();
    void Monkey(unsigned seed, int count);

    void ExpectKey(const std::string& key, bool wanted = true);
    void ExpectItem(const std::string& item, bool wanted = true);
    void ExpectShown(const std::string& name, bool wanted = true);
    void ExpectText(const std::string& name, const std::string& text);
    void AllowError(const std::string& text);
    void Shot(const std::filesystem::path& file);

    // Ends the game, so that what it logs on the way out counts too. Only Restart may follow.
    void Quit();

private:
    void RunFrame();
    void ThrowLoggedError();
    void Perform(InputEvent event);
    Vec2 Find(const Place& place, Gesture gesture);

    // Runs frames until `complaint` has nothing to say, and throws what it says when patience ends.
    void Await(const std::function<std::string()>& complaint);

    PlayerOptions m_Options;
    std::atomic<std::int64_t> m_Frames = 0;
    std::mutex m_ErrorMutex;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_AllowedErrors;
    bool m_ActedSinceLaunch = false;
    std::unique_ptr<Application> m_App;  // last, as it logs and reads the clock until it is gone
};

}  // namespace lantern
