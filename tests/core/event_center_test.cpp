/*
 * Checks the order in which an event reaches its subscribers, and that their owners' lifetimes are
 * respected. Note leaves a mark with the event's text, and Send returns the marks of one delivery
 * and clears them for the next.
 */
#include "core/event_center.h"

#include "support/app_test.h"

namespace lantern::K_SDK {
namespace {

class EventCenterTest : public AppTest {
protected:
    EventCenter::Callback Note(std::string mark) {
        return [this, mark](const std::any& args) { m_Notes += mark + EventCenter::TextOf(args); };
    }

    std::string Send(const std::any& args = {}) {
        EventCenter::SendEvent(EventCenterName::RewardClose, args);
        return std::exchange(m_Notes, {});
    }

    Object m_Owner;
    std::string m_Notes;
};

TEST_F(EventCenterTest, DeliversInOrderToLivingOwners) {
    auto gone = std::make_unique<Object>();
    EventCenter::AddEvent(m_Owner, "RewardClose", Note("a"));
    EventCenter::AddEvent(*gone, "RewardClose", Note("x"));
    // Neither a missing owner nor, below, a missing callback may leave a mark or disturb the
    // others.
    EventCenter::AddEvent(nullptr, "RewardClose", Note("y"));
    EventCenter::AddEvent(m_Owner, "RewardClose", nullptr);
    EventCenter::AddEvent(m_Owner, EventCenterName::RewardClose, Note("b"));
    gone.reset();
    EXPECT_EQ(Send("!"), "a!b!");

    // Replaces both earlier callbacks of this owner, a and b.
    EventCenter::SetEvent(m_Owner, "RewardClose", Note("c"));
    EXPECT_EQ(Send(), "c");
}

TEST_F(EventCenterTest, CallbacksMaySubscribeAndUnsubscribe) {
    const Object once;
    EventCenter::AddEvent(once, "RewardClose", [&](const std::any&) {
        // The callback goes on using its captures after this, so it has to stay alive while it
        // runs.
        EventCenter::RemoveEvent(once);
        EventCenter::AddEvent(m_Owner, "RewardClose", Note("c"));
        m_Notes += "a";
    });
    EventCenter::AddEvent(m_Owner, "RewardClose", Note("b"));
    // The c added during delivery joins the same round, behind b; the next round lacks a, which
    // removed itself.
    EXPECT_EQ(Send(), "abc");
    EXPECT_EQ(Send(), "bc");
}

}  // namespace
}  // namespace lantern::K_SDK
