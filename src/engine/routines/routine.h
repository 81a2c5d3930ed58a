#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace lantern {

class Component;
struct RoutineRun;

// A function that can wait between frames. Calling it only builds it; Component::StartRoutine runs it.
//
//     Routine Door::Swing(float delay) {
//         co_await Seconds(delay);
//         co_await Until([this] { return m_Unlocked; });
//         co_await Creak();  // another routine, to its end
//     }
//
// Take parameters by value, and never write one as a lambda that captures: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Hands control back to the routine that awaited this one, if any.
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) noexcept;
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

// Waits for game time to pass: at least until the next frame.
struct Seconds : std::suspend_always {
    explicit Seconds(double seconds) : duration(seconds) {}
    void await_suspend(Routine::Handle routine) const;
    double duration;
};

// Waits for real time to pass, whatever the time scale.
struct RealSeconds : Seconds {
    using Seconds::Seconds;
    void await_suspend(Routine::Handle routine) const;
};

struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

// Waits until the condition holds, asking at once and then every frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}
    bool await_ready() const { return m_Condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    std::function<bool()> m_Condition;
};

// Names a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Component& owner, Routine routine);  // starts it

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_Run;
};

// For the application's frame loop and its end.
void ResumeRoutines();
void DropAllRoutines();

}  // namespace lantern
