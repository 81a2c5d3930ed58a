#include <algorithm>

#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/io/files.h"
#include "replay/player.h"
#include "replay/script.h"
#include "shell/saves/game_data_manager.h"
#include "shell/windows/bag.h"
#include "support/folders.h"
#include "support/temp_dir.h"

namespace lantern {
namespace {

// Plays the windows with a player's taps, from a first launch into the yard of tests/shell/content.
class WindowsTest : public testing::Test {
protected:
    // Lines of docs/replay.md, parted by semicolons.
    void Play(std::string script) {
        std::ranges::replace(script, ';', '\n');
        Script(script).Run(m_Player);
    }

    void EarnGold() {
        Play("tap BtnStore; tap BtnFreeGold; tap BtnYes; expect shown Countdown; expect no shown Countdown");
        Play("tap Window_Store/BtnClose");
    }

    void BuyGold() {
        Play("allow error 购买成功; tap BtnStore; tap Product2; tap BtnConfirmPurchase; tap BtnOk");
        Play("tap Window_Store/BtnClose");
    }

    // Leaves something in each of the four save files.
    void DoEverything() {
        Play("tap TakeNet; tap Net; tap BigPicture; expect item Rope; expect no item Net");
        Play("tap TakeHead; tap Head; tap Haft; expect item Axe; expect no item Head; expect no item Haft");
        Play("tap Speaker; expect text Window_Chat Anyone there?; talk; expect key 3");
        EarnGold();
        BuyGold();
        Play("expect text Window_Common/Gold 6; tap BtnHint; tap BtnBuyHint; expect text HintNumber 1002");
        Play("tap TipsPanel/BtnClose; tap BtnMenu; tap BtnSound; tap BtnLanguage; expect text LanguageName Deutsch");
        Play("tap Window_Setting/BtnClose");
    }

    TempDir m_DataDir;
    Player m_Player{{.setup = {.dataDir = m_DataDir.Path(), .contentDir = FixtureDir("shell")}}};
};

TEST_F(WindowsTest, AllThatThePlayerDidIsThereAfterARestart) {
    DoEverything();
    Play("restart; tap BtnContinue; expect shown Axe; expect shown Rope; expect text Window_Common/Gold 5");
    Play("tap BtnHint; expect text HintNumber 1002; tap TipsPanel/BtnClose");
    Play("tap BtnMenu; expect text SoundState OFF; expect text LanguageName Deutsch");
}

class DamagedSaveTest : public WindowsTest, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedSaveTest, OnlyWhatThatFileHeldIsLost) {
    DoEverything();
    const std::string damage = "{\"keys\": [\"torn";
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / GetParam(), damage));
    // Without its settings the game takes this for a first launch, and passes the title by.
    Play(GetParam() == "Setting" ? "allow error 存档; restart" : "allow error 存档; restart; tap BtnContinue");
    Play("expect shown TakeNet");

    EXPECT_EQ(ReadWholeFile(m_DataDir / (GetParam() + ".damaged")), damage);
    EXPECT_EQ(GameDataManager::Gold(), GetParam() == "Setting" ? 0 : 5);
    EXPECT_EQ(Bag()->hasItemByName("Axe"), GetParam() != "BagData");
    EXPECT_EQ(GameDataManager::GetOpreationData("3"), GetParam() != "Misssion");
    EXPECT_EQ(GameDataManager::tipData().GetTipInfoByID(1002)->unlock, GetParam() != "TipConsume");
    Play("tap TakeHead; restart; tap BtnContinue; expect shown Head; expect key GetHead");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest, testing::Values("Setting", "BagData", "Misssion", "TipConsume"),
                         [](const auto& file) { return file.param; });

TEST_F(WindowsTest, HintsArePagedWithinTheListAndBoughtPastItsEnd) {
    Play("tap BtnHint; tap BtnBuyHint; expect shown BtnOk; tap BtnOk; tap Window_Store/BtnClose");
    BuyGold();
    Play("tap BtnHint; tap BtnBuyHint; expect no shown BtnPrevious; tap BtnNext; tap BtnNext");
    Play("expect text HintNumber 1003; expect no shown BtnNext; tap TipsPanel/BtnClose; tap TakeHead");

    Play("tap BtnHint; expect text HintNumber 1002; tap BtnPrevious; expect text HintNumber 1001");
    Play("expect no shown BtnPrevious; tap BtnNext; expect text HintNumber 1002; expect text Window_Common/Gold 1");
}

TEST_F(WindowsTest, OnlyAVideoSeenToItsEndPaysAndOnlyTenADay) {
    Play("tap BtnStore; tap BtnFreeGold; tap BtnYes; tap BtnCloseAd; wait 5; tap Window_Store/BtnClose");
    EXPECT_EQ(GameDataManager::Gold(), 0);

    for (int video = 0; video < 10; ++video) EarnGold();
    Play("tap BtnStore; tap BtnFreeGold; tap BtnOk; expect text Window_Common/Gold 10");

    // Just short of a day, and then just over it: single precision could not tell the two apart.
    const std::int64_t now = GameDataManager::ServerTime() + static_cast<std::int64_t>(Time::SinceStartup());
    GameDataManager::SaveSetting("ADTime", std::to_string(now - 86'397));
    Play("tap BtnFreeGold; tap BtnOk; wait 4; tap BtnFreeGold; expect shown BtnYes");
}

TEST_F(WindowsTest, TheBigPictureDoesNothingOnceItsItemHasLeftTheBag) {
    Play("tap TakeNet; tap Net; expect shown BigPicture");
    Bag()->DeleteItem("Net");
    Play("tap 0 0; wait 1; expect no item Rope");
}

TEST_F(WindowsTest, AFullBagScrollsToShowWhatWasPickedUp) {
    Play("tap TakeHead; tap TakeHead; tap TakeHead; tap TakeHead; tap TakeHead; tap TakeHead; tap TakeNet");
    Play("expect shown Net");
}

}  // namespace
}  // namespace lantern
