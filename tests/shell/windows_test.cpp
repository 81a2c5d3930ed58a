/*
 * Plays the game through its windows, mostly by short scripts of taps and expectations, and reads
 * the save layer or calls a window directly where a script cannot reach. An expectation in a
 * script waits for its condition, so the order of the steps matters and a script can wait out a
 * video or a countdown. The tests cover saving and damage, hints, gold and videos, the bag, chats,
 * skips, offers and layout. Larger scenes are built from a few helpers that earn, buy and spend
 * gold.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/event_center.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_test.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/ui/window_manager.h"
#include "shell/windows/bag.h"
#include "shell/windows/bar.h"
#include "shell/windows/chat.h"
#include "shell/windows/hint_shop.h"
#include "shell/windows/mission_tips.h"
#include "shell/windows/pause.h"
#include "shell/windows/rating.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// Names the slots in the order in which they stand. Slots that are switched off are passed over,
// while an empty one that is on show appears as EmptySlot.
std::vector<std::string> SlotsInOrder() {
    std::vector<std::string> names;
    for (const auto& slot : Active("Rows").Children()) {
        if (slot->IsActiveSelf()) names.push_back(slot->Name());
    }
    return names;
}

class WindowsTest : public PlayTest {
protected:
    void EarnGold() {
        // The countdown has to appear and go again before the store is closed, so the video is
        // seen to its end and pays one gold.
        Play("tap BtnStore; tap BtnFreeGold; tap BtnYes; expect shown Countdown; expect no shown Countdown");
        Play("tap Window_Store/BtnClose");
    }

    void BuyGold() {
        // The message of a finished purchase also goes out as an error line, which would fail the
        // test if it were not allowed first. Product2 brings five gold.
        Play("allow error 购买成功; tap BtnStore; tap Product2; tap BtnConfirmPurchase; tap BtnOk");
        Play("tap Window_Store/BtnClose");
    }

    // Leaves something in each of the four save files.
    void DoEverything() {
        // The bag keeps Rope and Axe, for Net turns into the one, and Head and Haft join into the
        // other. The mission file keeps steps such as the chat's key 3, the settings keep gold,
        // sound and language, and the hint that is bought goes into TipConsume.
        Play("tap TakeNet; tap Net; tap BigPicture; expect item Rope; expect no item Net");
        Play("tap TakeHead; tap Head; tap Haft; expect item Axe; expect no item Head; expect no item Haft");
        Play("tap Speaker; expect text Window_Chat Anyone there?; talk; expect key 3");
        EarnGold();
        BuyGold();
        // One gold from the video and five from the purchase make 6. The hint takes one, so later
        // tests find 5.
        Play("expect text Window_Common/Gold 6; tap BtnHint; tap BtnBuyHint; expect text HintNumber 1002");
        Play("tap TipsPanel/BtnClose; tap BtnMenu; tap BtnSound; tap BtnLanguage; expect text LanguageName Deutsch");
        Play("tap Window_Setting/BtnClose");
    }
};

TEST_F(WindowsTest, AllThatThePlayerDidIsThereAfterARestart) {
    DoEverything();
    Play("restart; tap BtnContinue; expect shown Axe; expect shown Rope; expect text Window_Common/Gold 5");
    Play("tap BtnHint; expect text HintNumber 1002; tap TipsPanel/BtnClose");
    Play("tap BtnMenu; expect text SoundState OFF; expect text LanguageName Deutsch");
}

// The parameter is the name of the save file to be torn.
class DamagedSaveTest : public WindowsTest, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedSaveTest, OnlyWhatThatFileHeldIsLost) {
    DoEverything();
    const std::string damage = "{\"keys\": [\"torn";
    // The game is still running here. The test relies on it not writing this file again before the
    // restart, or the damage would be gone before anything could read it.
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / GetParam(), damage));
    // Without its settings the game takes this for a first launch, and passes the title by.
    Play(GetParam() == "Setting" ? "allow error 存档; restart" : "allow error 存档; restart; tap BtnContinue");
    Play("expect shown TakeNet");

    EXPECT_EQ(ReadWholeFile(m_DataDir / (GetParam() + ".damaged")), damage);
    // Each of these four checks expects a loss for one file only, and for the other three what
    // DoEverything left behind.
    EXPECT_EQ(GameDataManager::Gold(), GetParam() == "Setting" ? 0 : 5);
    EXPECT_EQ(Bag()->hasItemByName("Axe"), GetParam() != "BagData");
    EXPECT_EQ(GameDataManager::GetOpreationData("3"), GetParam() != "Misssion");
    EXPECT_EQ(GameDataManager::tipData().GetTipInfoByID(1002)->unlock, GetParam() != "TipConsume");
    // The game must also go on saving after the damage: an item taken now, and its step, are there
    // after one more restart.
    Play("tap TakeHead; restart; tap BtnContinue; expect shown Head; expect key GetHead");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest, testing::Values("Setting", "BagData", "Misssion", "TipConsume"),
                         [](const auto& file) { return file.param; });

// Without gold, the wish for a hint leads by way of a message to the store. Five gold are then
// bought and one is left at the end, so four have been spent on hints; going back to an earlier
// page is free.
TEST_F(WindowsTest, HintsArePagedWithinTheListAndBoughtPastItsEnd) {
    Play("tap BtnHint; tap BtnBuyHint; expect shown BtnOk; tap BtnOk; tap Window_Store/BtnClose");
    BuyGold();
    Play("tap BtnHint; tap BtnBuyHint; expect no shown BtnPrevious; tap BtnNext; tap BtnNext");
    Play("expect text HintNumber 1003; expect no shown BtnNext; tap TipsPanel/BtnClose; tap TakeHead");

    Play("tap BtnHint; expect text HintNumber 1002; tap BtnPrevious; expect text HintNumber 1001");
    Play("expect no shown BtnPrevious; tap BtnNext; expect text HintNumber 1002; expect text Window_Common/Gold 1");

    // The buttons are hidden at the ends of the list, so a tap cannot press them there and the
    // handlers are called directly. Five presses forward must stop at 1003, since a single step
    // back then shows 1002; in the same way five presses back must stop at 1001.
    const auto shop = WindowManager::Instance().GetWindow<Window_AlreadyBuyTip>();
    for (int press = 0; press < 5; ++press) shop->OnBtnNextTouch();
    Play("tap BtnPrevious; expect text HintNumber 1002");
    for (int press = 0; press < 5; ++press) shop->OnBtnPreTouch();
    Play("tap BtnNext; expect text HintNumber 1002");
}

TEST_F(WindowsTest, OnlyAVideoSeenToItsEndPaysAndOnlyTenADay) {
    // The video is closed before its end, and the wait gives a late payment time to show up.
    Play("tap BtnStore; tap BtnFreeGold; tap BtnYes; tap BtnCloseAd; wait 5; tap Window_Store/BtnClose");
    EXPECT_EQ(GameDataManager::Gold(), 0);

    for (int video = 0; video < 10; ++video) EarnGold();
    // The eleventh wish of the day gets a message with BtnOk in place of the question with BtnYes.
    Play("tap BtnStore; tap BtnFreeGold; tap BtnOk; expect text Window_Common/Gold 10");

    // Just short of a day, and then just over it: single precision could not tell the two apart.
    const std::int64_t now = GameDataManager::ServerTime() + static_cast<std::int64_t>(Time::SinceStartup());
    // A day has 86400 seconds, so three are missing: the first tap is still turned away, and after
    // four more seconds the next one is accepted.
    GameDataManager::SaveSetting("ADTime", std::to_string(now - 86'397));
    Play("tap BtnFreeGold; tap BtnOk; wait 4; tap BtnFreeGold; expect shown BtnYes");
}

TEST_F(WindowsTest, TheBigPictureDoesNothingOnceItsItemHasLeftTheBag) {
    Play("tap TakeNet; tap Net; expect shown BigPicture");
    // A tap on the open picture normally turns Net into Rope. Here Net leaves the bag while its
    // picture is open, and the tap must not produce a Rope out of nothing.
    Bag()->DeleteItem("Net");
    Play("tap 0 0; wait 1; expect no item Rope");
}

TEST_F(WindowsTest, AFullBagScrollsToShowWhatWasPickedUp) {
    // Five slots are in sight at a time. Six heads already overfill them, so Net, the seventh
    // item, can be seen only if the bag has scrolled to it.
    Play("tap TakeHead; tap TakeHead; tap TakeHead; tap TakeHead; tap TakeHead; tap TakeHead; tap TakeNet");
    Play("expect shown Net");
}

// Six items less one fill the five slots exactly. Two fewer and one more make four, so one empty
// slot is added, and the new Haft goes to the end, not into the place it had before.
TEST_F(WindowsTest, TheBagClosesUpAndNeverShowsFewerThanFiveSlots) {
    for (const char* item : {"Head", "Haft", "Axe", "Net", "Rope", "Rope"}) Bag()->GiveItem(item);
    Bag()->DeleteItem("Haft");
    EXPECT_THAT(SlotsInOrder(), ElementsAre("Head", "Axe", "Net", "Rope", "Rope"));
    Bag()->DeleteItem("Head");
    Bag()->DeleteItem("Axe");
    Bag()->GiveItem("Haft");
    EXPECT_THAT(SlotsInOrder(), ElementsAre("Net", "Rope", "Rope", "Haft", "EmptySlot"));
}

TEST_F(WindowsTest, TheBagMarksTheEndThatHasItemsOutOfSight) {
    // Gives the marks above and below as a pair, after half a second in which scrolling and fading
    // can settle.
    const auto marked = [&] {
        m_Player.Wait(0.5f);
        const auto shown = [](const char* marker) { return Active(marker).GetComponent<Image>()->Alpha() > 0; };
        return std::pair(shown("MoreAbove"), shown("MoreBelow"));
    };
    for (const char* item : {"Head", "Haft", "Axe", "Net", "Rope"}) Bag()->GiveItem(item);
    EXPECT_EQ(marked(), std::pair(false, false));
    // The sixth item is the first that does not fit.
    Bag()->GiveItem("Rope");
    EXPECT_EQ(marked(), std::pair(true, false)) << "scrolled to the new item";
    Play("scroll Slots -3");
    EXPECT_EQ(marked(), std::pair(false, true));

    // After a restart the bag stands at its top, not at the item that came last.
    Play("restart; tap BtnContinue; expect shown Rows/Head");
    EXPECT_EQ(marked(), std::pair(false, true));
    Play("scroll Slots 3");
    EXPECT_EQ(marked(), std::pair(true, false));
    // With five items left everything fits again, so neither mark may remain, although the bag was
    // scrolled to its end.
    Bag()->DeleteItem("Head");
    EXPECT_EQ(marked(), std::pair(false, false));
}

// The bag and its save can differ in length: an unknown name gets no slot but keeps its place in
// the file, so a slot's position is no index into the saved list.
TEST_F(WindowsTest, AnUnknownItemIsSkippedAndStaysInTheSave) {
    GameDataManager::SaveGetBagData("Anvil");
    Play("allow error 没有道具:Anvil; restart; tap BtnContinue; tap TakeHead");
    EXPECT_EQ(SlotsInOrder().front(), "Head");
    EXPECT_THAT(GameDataManager::BagData(), ElementsAre("Anvil", "Head"));
}

TEST_F(WindowsTest, ATapFinishesTheLineBeforeItTurnsToTheNext) {
    bool closedFirst = false;
    Window_Chat::GetWindow().StartChat(
        "3", [&](const std::string&) { closedFirst = !IsActive("Window_Chat"); }, false);
    // So short a wait leaves the first line half written, so the first click has something to
    // finish.
    m_Player.Wait(0.05f);
    const Text& line = *Active("Line").GetComponent<Text>();
    Chat()->Btn_ContentClick();
    EXPECT_EQ(line.GetText(), "Anyone there?");
    Chat()->Btn_ContentClick();
    // Unlike the chat that DoEverything starts from the Speaker, this one is started with false
    // and leaves no key 3.
    Play("expect text Line Only me.; talk; expect no key 3");
    EXPECT_TRUE(closedFirst);
}

TEST_F(WindowsTest, ASkipNeedsItsWholePriceAndRunsBeforeItIsPaid) {
    // Notes the gold at the moment of the skip. The single 2 shows that the action ran once, for
    // the player who could pay, and before the price was taken.
    std::vector<int> goldAtSkip;
    Bar()->ShowSkipBtn(2, [&] { goldAtSkip.push_back(GameDataManager::Gold()); });
    GameDataManager::SetGold(1);
    // One gold is not enough for a price of two: the yes leads to a message and on to the store,
    // and nothing is skipped.
    Play("tap BtnSkip; tap BtnYes; tap BtnOk; tap Window_Store/BtnClose");
    GameDataManager::SetGold(2);
    Play("tap BtnSkip; tap BtnNo; tap BtnSkip; tap BtnYes");
    EXPECT_THAT(goldAtSkip, ElementsAre(2));
    EXPECT_EQ(GameDataManager::Gold(), 0);
}

TEST_F(WindowsTest, AVideoThatFailsPaysNothing) {
    Play("tap BtnStore; tap BtnFreeGold; tap BtnYes");
    // The failure is reported while the video is open. It must neither pay nor use up one of the
    // ten videos of the day.
    K_SDK::EventCenter::SendEvent(K_SDK::EventCenterName::RewardFail);
    Play("tap BtnCloseAd; wait 4");
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_EQ(GameDataManager::AdCount(), 0);
}

TEST_F(WindowsTest, ThePromotionEndsAfterFourHoursOrOnePurchase) {
    // Four hours are 14400 seconds, so five seconds of the offer remain, and the script watches it
    // run out.
    GameDataManager::SaveSetting("InstallTime", std::to_string(Time::UnixSeconds() - 14400 + 5));
    Play("tap BtnStore; expect text TimeText 00:03; expect no shown Product1");
    // The offer starts over with its full four hours, so when it is missing after the second
    // restart, the purchase is the reason and not the time.
    GameDataManager::SaveSetting("InstallTime", std::to_string(Time::UnixSeconds()));
    Play(R"(restart
            tap BtnStore
            allow error 购买成功
            tap Product1
            tap BtnConfirmPurchase
            expect text Window_Store/Purse 15
            restart
            tap BtnStore
            expect no shown Product1)");
}

// With this setting the rating stands where the videos were. It pays two gold, and after a restart
// neither of the two buttons comes back.
TEST_F(WindowsTest, TheRatingReplacesTheVideosAndPaysOnce) {
    GameDataManager::SaveSetting("BtnApriseOpen", "1");
    Play(R"(tap BtnStore
            expect no shown BtnFreeGold
            tap BtnRate
            tap BtnYes
            expect text Window_Store/Purse 2
            restart
            tap BtnStore
            expect no shown BtnRate
            expect no shown BtnFreeGold)");
}

TEST_F(WindowsTest, TheIdleFingerWaitsForThirtySecondsWithNoProgressAndNoWindow) {
    GameDataManager::SaveSetting("HasGuide", "1");
    // Taking the head starts the wait anew. Then come 20 seconds of play, 20 with a window open
    // and 7 more: 47 if the window's time counted, which would have brought the finger out, but
    // less than thirty without it.
    Play("wait 20; tap TakeHead; wait 20; tap BtnMenu; wait 20; tap Window_Setting/BtnClose; wait 7");
    EXPECT_FALSE(IsActive("IdleFinger"));
    Play("expect shown IdleFinger");
}

TEST_F(WindowsTest, TheLanguageButtonGoesRoundAllSevenAndTheTitleFollows) {
    const auto lettering = [] { return Active("Lettering").GetComponent<Image>()->GetSprite()->Name(); };
    Play("tap BtnMenu");
    // The game begins in English, so these six are the others, and the seventh tap, made from the
    // title, comes round to English again.
    for (const char* name : {"Deutsch", "Русский", "Français", "日本語", "한국어", "简体中文"})
        Play(std::string("tap BtnLanguage; expect text LanguageName ") + name);
    Play("tap BtnHome; expect shown Window_Start");
    // Only the Chinese title has lettering of its own that ends in -zh. The title is still open
    // when the language changes below, so its picture must change in place.
    EXPECT_THAT(lettering(), testing::EndsWith("-zh"));
    Play("tap BtnSettings; tap BtnLanguage; expect text LanguageName English; tap Window_Setting/BtnClose");
    EXPECT_EQ(GameDataManager::Language(), 2);
    EXPECT_THAT(lettering(), testing::Not(testing::EndsWith("-zh")));
}

TEST_F(WindowsTest, ThePurseAndTheHintSitClearOfACloseUpsFrameOnEveryScreen) {
    Play("tap BtnChest; wait 1");
    for (const Vec2i screen : {Vec2i{1136, 640}, Vec2i{1024, 768}, Vec2i{1280, 592}, Vec2i{2340, 1080}}) {
        SCOPED_TRACE(screen.x);
        App().Resize(screen);
        // The windows get a few frames to follow the new size before they are measured.
        Play("wait 0.1");
        // The drawing of the frame leaves some room around its corners.
        Rect frame = Active("PopFrame").WorldBounds();
        frame.min += Vec2(20, 22);
        frame.max -= Vec2(20, 22);
        EXPECT_TRUE(frame.Intersection(Active("Window_Common/BtnStore").WorldBounds()).Empty());
        // The hint is round, and its picture just holds its shadow.
        const Rect hint = Active("BtnHint").WorldBounds();
        const Vec2 centre = hint.Center();
        // Clamping the centre to the frame gives the frame's point nearest to it. The circle
        // clears the frame if that point is farther away than the radius; a centre inside the
        // frame gives a distance of 0 and fails. Comparing rectangles would be too strict, because
        // the corners of the hint's square are empty.
        const Vec2 nearest{std::clamp(centre.x, frame.min.x, frame.max.x),
                           std::clamp(centre.y, frame.min.y, frame.max.y)};
        EXPECT_GT(Length(centre - nearest), hint.Size().x / 2);
    }
}

TEST_F(WindowsTest, TheWindowsThatTheGameNeverOpensStillWork) {
    WindowManager& windows = WindowManager::Instance();
    GameDataManager::SetGold(1);
    // No button leads to these windows, so they are opened by type.
    windows.OpenWindow<Window_Tips>();
    Play("tap Entries/TipItem; tap BtnYes; expect text Window_Tips/BtnStore 0; tap Looking/BtnClose");
    // The tip was paid for with the only gold, so a second tap has to open it without asking.
    Play("tap Entries/TipItem; tap Looking/BtnClose; tap Choosing/BtnClose");
    windows.OpenWindow<Window_Pause>();
    Play("tap Window_Pause/BtnClose");
    windows.OpenWindow<Window_Aprise>();
    Play("tap BtnNo; expect shown Window_Start");
}

TEST_F(WindowsTest, AMessageThatWrapsIsSetInEvenLines) {
    std::string words = "lantern";
    const auto sizeWithOneMore = [&] {
        UIRoot::Instance().ShowFloatingText(words += " lantern", true);
        return Active("Message").Size();
    };
    // One word is added at a time until the height grows. By then oneLine holds the widest message
    // that still fits on a line, and twoLines the first that wraps.
    Vec2 oneLine = sizeWithOneMore();
    Vec2 twoLines;
    while ((twoLines = sizeWithOneMore()).y == oneLine.y) oneLine = twoLines;
    // Breaking only where the line is full would leave the first line almost as wide as before.
    // Even lines are about half as wide, with 0.7 as a generous limit.
    EXPECT_LT(twoLines.x, 0.7f * oneLine.x);
}

}  // namespace
}  // namespace lantern
