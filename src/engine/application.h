#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"

namespace lantern {

struct ApplicationSetup;

// One run of the program. It owns everything, class-wide state included, so destroying it and making another on the
// same data folder is a real restart. There is one at a time.
class Application {
public:
    // How the game asked for its run to end; whoever drives the frames carries it out.
    struct Exit {
        int code = 0;
        bool restart = false;
    };

    explicit Application(ApplicationSetup setup);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application* Current();
    const ApplicationSetup& Setup() const;

    // The one T of this run, made on first use and destroyed after the scene, the newest first. Any thread may ask.
    template <class T>
    T& Slot() {
        return *static_cast<T*>(FindOrMakeSlot(
            &kSlotKey<T>, []() -> void* { return new T(); }, [](void* slot) { delete static_cast<T*>(slot); }));
    }

    // Moves the game on by one frame that took `realSeconds`. Drawing is up to the caller.
    void Frame(float realSeconds);
    void Resize(Vec2i pixels);

    // A paused application runs no frames, though real time goes on.
    void SetPaused(bool paused);
    bool IsPaused() const;

    void Quit(int exitCode = 0);
    void Restart();
    const std::optional<Exit>& RequestedExit() const;

    // False from the moment the application starts to shut down.
    bool IsRunning() const;

    // Wishes that a real window follows as far as it can.
    int targetFrameRate = 60;
    bool neverSleep = false;
    bool runInBackground = false;

private:
    struct State;

    template <class T>
    static constexpr char kSlotKey = 0;

    void* FindOrMakeSlot(const void* key, void* (*make)(), void (*destroy)(void*));
    void DestroySlots();

    std::unique_ptr<State> m_State;
};

// The current application, which must exist.
Application& App();

}  // namespace lantern
