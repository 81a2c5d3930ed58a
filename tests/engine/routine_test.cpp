/*
 * Starts coroutines on one component, runs frames and compares the frame numbers they record with
 * the expected ones. Routines push Time::FrameCount() once a wait ends, so m_Frames shows which of
 * them got past a wait and when. The numbers rest on sixty frames to a second of game time.
 */
#include "engine/routines/routine.h"

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "support/app_test.h"

namespace lantern {
namespace {

class RoutineTest : public AppTest {
protected:
    Routine Mark(double delay) {
        co_await Seconds(delay);
        m_Frames.push_back(Time::FrameCount());
    }

    Routine EveryKindOfWait() {
        m_Frames.push_back(Time::FrameCount());
        co_await NextFrame();
        m_Frames.push_back(Time::FrameCount());
        co_await Mark(1);
        co_await Until([] { return Time::FrameCount() >= 100; });
        m_Frames.push_back(Time::FrameCount());
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("the rope broke");
    }

    Routine FailInside() {
        co_await Fail();
        // Not reached, since the exception leaves through the co_await above; a -1 in m_Frames
        // would give it away.
        m_Frames.push_back(-1);
    }

    Component& m_Owner = Node::Create("Owner").AddComponent<Component>();
    std::vector<std::int64_t> m_Frames;
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    const RoutineHandle handle = m_Owner.StartRoutine(EveryKindOfWait());
    RunFrames(120);
    // NextFrame ends on 1, the second inside Mark on 1 + 60 = 61, and the condition on 100.
    EXPECT_THAT(m_Frames, testing::ElementsAre(0, 1, 61, 100));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsAreInGameTime) {
    m_Owner.StartRoutine(Mark(1));
    // A scale of 0 holds the wait for 100 frames; at 2 its second passes in 30, which makes 130.
    Time::SetScale(0);
    RunFrames(100);
    Time::SetScale(2);
    RunFrames(100);
    EXPECT_THAT(m_Frames, testing::ElementsAre(130));
}

TEST_F(RoutineTest, ARoutineEndsWithItsHandleOrItsObjectButNotWithDisabling) {
    m_Owner.StartRoutine(Mark(0.1)).Stop();
    m_Owner.StartRoutine(Mark(0.2));
    // Deactivating the node ends the 0.2 routine for good. Of the two started later, one ends on
    // frame 30 although the component is disabled; the other is due on 90, but the node goes on
    // 60.
    m_Owner.GetNode().SetActive(false);
    m_Owner.GetNode().SetActive(true);
    m_Owner.StartRoutine(Mark(0.5));
    m_Owner.StartRoutine(Mark(1.5));
    m_Owner.SetEnabled(false);
    RunSeconds(1);
    m_Owner.GetNode().Destroy();
    RunSeconds(1);
    EXPECT_THAT(m_Frames, testing::ElementsAre(30));
}

TEST_F(RoutineTest, AFailureEndsTheRoutinesThatAwaitedItWithOneErrorLine) {
    m_Owner.StartRoutine(FailInside());
    RunFrames(3);
    EXPECT_TRUE(TakeError("the rope broke"));
    EXPECT_THAT(m_Frames, testing::IsEmpty());
}

}  // namespace
}  // namespace lantern
