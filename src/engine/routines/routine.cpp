/*
 * Runs coroutines across frames. Starting one creates a RoutineRun, lists it and resumes it; an
 * awaited Seconds, RealSeconds or Until stores its condition in the run through Wait, and
 * ResumeRoutines later tests that and resumes the innermost frame. Promises point to their run, so
 * a run must not move in memory. Stopping only marks a run; its frames are destroyed when the list
 * lets go of it.
 */
#include "engine/routines/routine.h"

#include <vector>

#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace lantern {

// A started routine: its outermost frame, the innermost one that waits, and what that waits for.
struct RoutineRun {
    RoutineRun(Component& component, Routine outermost)
        : owner(component), epoch(component.RoutineEpoch()), routine(std::move(outermost)), waiter(routine.m_Handle) {
        routine.m_Handle.promise().run = this;
    }

    bool IsRunning() const { return !stopped && owner && owner->RoutineEpoch() == epoch; }

    void Wait(Routine::Handle innermost, std::function<bool()> condition) {
        waiter = innermost;
        waitedInFrame = Time::FrameCount();
        isOver = std::move(condition);
    }

    void Resume() {
        waiter.resume();
        if (!routine.m_Handle.done()) return;
        stopped = true;
        // An exception that escaped the routine is kept in its promise, and await_resume throws it
        // again here so that it is logged.
        RunLogged([this] { routine.await_resume(); });
    }

    void ResumeIfDue(std::int64_t frame) {
        // A wait begun in this frame is not tested until the next, so NextFrame, with a duration
        // of 0, still waits one frame.
        if (!IsRunning() || waitedInFrame == frame) return;
        try {
            if (isOver()) Resume();
        } catch (const std::exception& error) {
            stopped = true;
            PlatformLog::Write(LogLevel::Exception, error.what());
        }
    }

    Ref<Component> owner;
    int epoch;
    Routine routine;
    Routine::Handle waiter;
    std::function<bool()> isOver;
    std::int64_t waitedInFrame = 0;
    bool stopped = false;
};

namespace {

// Sixty steps of a sixtieth do not quite add up to a second.
constexpr double kRounding = 1e-5;

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

void WaitOnClock(Routine::Handle routine, double (*clock)(), double duration) {
    // A one-second wait begun at 2.0 ends at 2.99999, so sixty steps that sum to slightly under 3
    // are enough.
    routine.promise().run->Wait(routine, [clock, end = clock() + duration - kRounding] { return clock() >= end; });
}

}  // namespace

// Returning the handle switches straight into the awaited routine, and Finish later switches back
// to the caller. Passing the run down lets a wait at any depth register with it.
Routine::Handle Routine::await_suspend(Handle caller) noexcept {
    m_Handle.promise().run = caller.promise().run;
    m_Handle.promise().caller = caller;
    return m_Handle;
}

void Routine::await_resume() const {
    if (m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
}

void Seconds::await_suspend(Routine::Handle routine) const {
    WaitOnClock(routine, Time::Now, duration);
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
    WaitOnClock(routine, Time::SinceStartup, duration);
}

void Until::await_suspend(Routine::Handle routine) {
    routine.promise().run->Wait(routine, std::move(m_Condition));
}

RoutineHandle::RoutineHandle(Component& owner, Routine routine) {
    if (!owner.GetNode().IsActiveInHierarchy()) {
        if (App().IsRunning()) PlatformLog::Error("A routine cannot start on the inactive " + owner.GetNode().Path());
        return;
    }
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    m_Run = run;
    App().Slot<Scheduler>().runs.push_back(run);
    run->Resume();
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = m_Run.lock()) run->stopped = true;
}

void ResumeRoutines() {
    auto& runs = App().Slot<Scheduler>().runs;
    const std::int64_t frame = Time::FrameCount();
    // Indexed, since a resumed routine may start others and grow the vector. Those are reached in
    // this same pass, but their waits carry this frame's number and are skipped.
    for (std::size_t index = 0; index < runs.size(); ++index) runs[index]->ResumeIfDue(frame);

    // A dropped routine's locals may start others as they go, so they go only once the list is in order.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (auto& run : runs) {
        if (!run->IsRunning()) ended.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}

void DropAllRoutines() {
    // The list is already empty when the old runs are destroyed, so destructors of their locals do
    // not meet a vector that is being torn down.
    std::exchange(App().Slot<Scheduler>().runs, {});
}

}  // namespace lantern
