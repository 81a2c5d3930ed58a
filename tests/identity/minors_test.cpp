/*
 * Checks when the game lets a minor play. IsLetIn starts the game with a saved identity, sets the
 * trusted clock, and waits for either the flow's callback or the tip that turns the player away.
 * It relaunches on the same data folder, so what one run saved can serve the next, which the tests
 * observe by counting calendar requests.
 */
#include "identity/popups/minors.h"

#include "identity/auth_data.h"
#include "identity/authentication_flow.h"
#include "identity_test.h"
#include "sdk/clock/get_server_time.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;

const std::string kCalendarPath = "/api/getHolidayDate.php";

// In June 2025 the calendar has Wednesday the 4th as a holiday, and Sunday the 8th as a working day.
class MinorsTest : public IdentityTest {
protected:
    MinorsTest() { m_Setup.utcOffset = 8h; }

    // The device's own clock stays at 20:00 on Monday the 2nd.
    void SetTrustedTime(int day, std::chrono::minutes local) {
        // Subtracting 8h turns local time into UTC and must match the offset set in the
        // constructor: 20:00 on the 7th becomes 12:00 UTC.
        const std::chrono::sys_seconds moment = std::chrono::sys_days(2025y / 6 / day) + local - 8h;
        K_SDK::GetServerTime::SetGetTime(moment.time_since_epoch().count());
    }

    bool IsLetIn(const PersonalIdentity& person, int day, std::chrono::minutes local) {
        Launch([&] { AuthData::SaveAuthentication(person.name, person.idNumber); });
        SetTrustedTime(day, local);
        m_Ended = false;
        Authentication_Flow::ShowAuthenticationPop([this] { m_Ended = true; });
        // Either outcome ends the wait; if neither comes, Await throws instead of returning a
        // false answer.
        Await([&] { return m_Ended || Sight().IsShown("Pop_NonageTip"); });
        return m_Ended;
    }

    int CalendarRequests() { return CountRequests(m_Servers.Maker(), kCalendarPath); }

    bool m_Ended = false;
};

TEST_F(MinorsTest, AMinorPlaysInTheEveningHourOfRestDays) {
    EXPECT_FALSE(IsLetIn(kMinor, 7, 19h + 59min));
    EXPECT_FALSE(IsLetIn(kMinor, 7, 21h));
    // The birth year is an adult's, but the check character should be 8, so the number earns no
    // adult's entry at noon.
    EXPECT_FALSE(IsLetIn({"Forged", "110000199003070029"}, 7, 12h));
    EXPECT_TRUE(IsLetIn(kAdult, 3, 4h));
    EXPECT_EQ(CalendarRequests(), 0);

    // The 2nd and 5th are plain weekdays; the 6th, 7th and 15th are a Friday, a Saturday and a
    // Sunday.
    const std::pair<int, bool> days[]{{2, false}, {4, true}, {5, false}, {6, true}, {7, true}, {8, false}, {15, true}};
    for (const auto& [day, mayPlay] : days) {
        EXPECT_EQ(IsLetIn(kMinor, day, 20h), mayPlay) << day;
        EXPECT_EQ(IsLetIn(kMinor, day, 20h + 59min), mayPlay) << day;
    }
    // Fourteen launches make seven requests, so a day's answer is reused after a restart.
    EXPECT_EQ(CalendarRequests(), 7);
}

TEST_F(MinorsTest, NoCalendarStopsAMinorForThatDay) {
    const std::pair<int, LoopbackServer::Reply> failures[]{{6, {500, "{}"}}, {7, {200, "\xff\xed\xad\xad<html>"}}};
    for (const auto& [day, reply] : failures) {
        m_Servers.Maker().AnswerInTurn(kCalendarPath, {reply, {200, "{}"}});
        EXPECT_FALSE(IsLetIn(kMinor, day, 20h));
        // The second try is refused without asking again: two days make two requests in all, so a
        // failure settles its day.
        EXPECT_FALSE(IsLetIn(kMinor, day, 20h + 30min));
    }
    EXPECT_EQ(CalendarRequests(), 2);
}

TEST_F(MinorsTest, TheTipEndsTheGameAfterItsOpenersAction) {
    ASSERT_FALSE(IsLetIn(kMinor, 7, 12h));
    // The tip is already open, so this second action must not run.
    Pop_NonageTip::IfNeedOpen(Authentication_Flow::RootTransform(), [] { ADD_FAILURE(); });
    EXPECT_THROW(m_Player->Tap("Btn_Know"), ReplayError);
    EXPECT_TRUE(m_Ended);
    EXPECT_TRUE(App().RequestedExit());
}

TEST_F(MinorsTest, ComingBackChecksAgain) {
    for (const PersonalIdentity& person : {kAdult, kMinor}) {
        ASSERT_TRUE(IsLetIn(person, 7, 20h + 50min));
        App().SetPaused(true);
        // The clock moves past 21:00 while the game is paused, so it is the return that has to
        // notice.
        SetTrustedTime(7, 21h + 5min);
        App().SetPaused(false);
        EXPECT_EQ(Sight().IsShown("Pop_NonageTip"), person.name == kMinor.name);
    }
}

}  // namespace
}  // namespace lantern
