/*
 * Runs the timers through frames of fixed length and compares a string of marks, where a callback
 * adds its letter and each frame a dot, so that both the order and the frame of a call can be read
 * off.
 */
#include "core/timers/coroutine_manager.h"
#include "core/timers/delay_call_action.h"
#include "core/timers/time_mgr.h"
#include "engine/base/time.h"
#include "support/app_test.h"

namespace lantern {
namespace {

using Kestrin::Core::TimeMgr;

class TimersTest : public AppTest {
protected:
    Action Note(char mark) {
        return [this, mark] { m_Notes += mark; };
    }

    // What has been noted so far, with a dot after every frame.
    std::string Step(int frames, float seconds) {
        for (int frame = 0; frame < frames; ++frame) {
            App().Frame(seconds);
            m_Notes += '.';
        }
        return std::exchange(m_Notes, {});
    }

    std::string m_Notes;
};

TEST_F(TimersTest, ARepeatingTaskDropsItsOvershoot) {
    TimeMgr& timers = *TimeMgr::Instance();
    const auto task = timers.AddTask(0.1f, true, Note('r'));
    timers.AddTask(task);
    timers.AddTask(0.2f, false, Note('o'));
    // At 0.07 s a frame, r fires at 0.14 and starts again from zero, so it fires every second
    // frame. Keeping the extra 0.04 would bring it to 0.11 and fire it in the third.
    EXPECT_EQ(Step(6, 0.07f), ".r.o.r..r.");

    EXPECT_TRUE(timers.RemoveTask(task));
    EXPECT_FALSE(timers.RemoveTask(task));
    EXPECT_EQ(Step(2, 0.07f), "..");
}

TEST_F(TimersTest, CallbacksMayChangeTheTaskList) {
    TimeMgr& timers = *TimeMgr::Instance();
    Kestrin::Core::TimeTaskPtr self;
    self = timers.AddTask(0, true, [&] {
        timers.RemoveTask(self);
        timers.AddTask(0.01f, false, Note('b'));
    });
    timers.AddTask(0, false, Note('a'));
    // b is added during the walk and still runs in the same frame, after a.
    EXPECT_EQ(Step(2, 0.05f), "ab..");
}

TEST_F(TimersTest, DelaysFollowGameTimeAndNamesReplace) {
    Node& boot = Node::Create("GameManager");
    BootObject::Set(boot);
    CoroutineManager& runner = CoroutineManager::Instance();
    EXPECT_EQ(&runner.GetNode(), &boot);

    runner.AddCoroutine("caption", runner.Delay(0.1f, Note('x')));
    runner.AddCoroutine("caption", runner.Delay(0.1f, Note('c')));
    runner.DelayStart(1, Note('f'));
    TimeMgr::Instance()->AddTask(0.04f, false, Note('t'));
    Time::SetScale(0);
    // DelayStart counts frames, so it fires although game time stands still.
    EXPECT_EQ(Step(3, 0.05f), "f...");
    Time::SetScale(1);
    EXPECT_EQ(Step(3, 0.05f), "t.c..");
}

TEST_F(TimersTest, UpdateActionsChangedInAWalkCountFromTheNextFrame) {
    K_SDK::DelayCallAction& runner = *K_SDK::DelayCallAction::Instance();
    runner.AddUpdateAction("first", [&](float) {
        runner.RemoveUpdateAction("first");
        runner.AddUpdateAction("second", [this](float) { m_Notes += '2'; });
        m_Notes += '1';
    });
    // Unlike a task of TimeMgr, an update action added during the walk waits for the next frame.
    EXPECT_EQ(Step(3, 0.05f), "1.2.2.");
}

}  // namespace
}  // namespace lantern
