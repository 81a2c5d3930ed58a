/*
 * Tests how AdManager decides when an ad may be shown and how it reports the outcome. Some tests
 * use the card that the app shows by itself, others a scripted network whose notifications the
 * test sends. Handlers add words to m_Heard, so a single comparison checks both what was reported
 * and in which order. Time is advanced frame by frame, which makes waits exact to a step.
 */
#include <thread>

#include "engine/base/time.h"
#include "engine/io/resources.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/live/max_ad_sdk.h"
#include "sdk_layer_test.h"

namespace lantern::K_SDK {
namespace {

using enum AdNotification::What;
using testing::ElementsAre;

// A network that says only what the test tells it to.
struct ScriptedNetwork : AdNetwork {
    // Keeps the listener, through which a test later plays the part of the network.
    void Initialize(const std::string&, Listener given) override { listener = std::move(given); }
    // Adds one for a rewarded ad and nothing for other kinds.
    void Load(AdKind kind, const std::string&) override { rewardedLoads += kind == AdKind::Rewarded; }
    // Ready from the start, so a refusal must come from AdManager.
    bool IsReady(AdKind, const std::string&) const override { return true; }
    void Show(AdKind, const std::string&) override {}
    void SetOption(AdOption, bool) override {}
    void ShowMediationDebugger() override {}

    Listener listener;
    int rewardedLoads = 0;
};

class AdsTest : public SdkLayerTest {
protected:
    static AdManager& Ads() { return *AdManager::Instance(); }

    void Start() {
        MaxAdSDKRegister::Register();
        AdManager::OnRewardClose() = [this] { m_Heard.emplace_back("closed"); };
        RunFrames(2);
    }

    // Puts the scripted network in place before Start, then completes its initialization. Device
    // keeps the network alive after the local pointer is gone, so the returned reference stays
    // valid.
    ScriptedNetwork& StartScripted() {
        const auto network = std::make_shared<ScriptedNetwork>();
        Device::Instance().ads = network;
        Start();
        // The network claims to be ready, but no ad may be offered until it has reported that it
        // is initialized.
        EXPECT_FALSE(Ads().IsRewardAdOk());
        network->listener.initialized(ConsentDialogState::Unknown);
        RunFrames();
        return *network;
    }

    // A failed assertion leaves only this helper, not the test that called it.
    void AskForVideo() {
        ASSERT_TRUE(Ads().IsRewardAdOk());
        Ads().ShowRewardAd([this](bool earned) { m_Heard.emplace_back(earned ? "paid" : "failed"); });
    }

    std::vector<std::string> m_Heard;
};

TEST_F(AdsTest, TheCardPaysAfterThreeRealSecondsAndNotWhenClosedEarly) {
    Start();
    EXPECT_FALSE(Ads().IsInterAdOk());
    // Stops game time, so the card can only finish if it counts real seconds.
    Time::SetScale(0);
    AskForVideo();
    RunSeconds(2.9f);
    ASSERT_TRUE(Dialog());
    Dialog()->Answer(0);
    RunSeconds(1);
    // Closing early reports the closing alone, with neither "paid" nor "failed".
    EXPECT_THAT(m_Heard, ElementsAre("closed"));

    AskForVideo();
    RunSeconds(3.2f);
    EXPECT_FALSE(Dialog());
    EXPECT_THAT(m_Heard, ElementsAre("closed", "paid", "closed"));
}

TEST_F(AdsTest, NotificationsFromAnotherThreadReachTheMainOneInOrder) {
    ScriptedNetwork& network = StartScripted();
    AskForVideo();
    const std::jthread sdk([&] {
        // The reward is sent twice on purpose; it must be paid once.
        for (const auto what : {Displayed, Clicked, RewardReceived, RewardReceived, Hidden}) {
            network.listener.notified({AdKind::Rewarded, what});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(RunUntil([&] { return m_Heard.size() == 2; }));
    EXPECT_THAT(m_Heard, ElementsAre("paid", "closed"));
    // Counts every load since the start, so the repeated reward must not have caused an extra one.
    EXPECT_EQ(network.rewardedLoads, 2);
}

TEST_F(AdsTest, TheDevicesRewardReachesTheNewestHandlerInTheNextFrame) {
    StartScripted();
    Ads().ShowRewardAd([this](bool) { m_Heard.emplace_back("first"); });
    // Replaces the first handler, which must then never be called.
    Ads().ShowRewardAd([this](bool earned) { m_Heard.emplace_back(earned ? "paid" : "failed"); });
    Ads().ShowRewardAd2();
    Ads().NativeRewardComplete("");
    // Nothing is reported inside the call itself; the handler runs in the next frame.
    EXPECT_THAT(m_Heard, ElementsAre());
    RunFrames();
    EXPECT_THAT(m_Heard, ElementsAre("paid", "closed"));
}

TEST_F(AdsTest, FailedLoadsWaitTwiceAsLongUntilOneSucceeds) {
    ScriptedNetwork& network = StartScripted();
    // Reports a failed load, then counts frames until the next load is asked for and turns them
    // into seconds. The limit of 9000 frames ends the loop if no retry ever comes.
    const auto secondsUntilRetry = [&] {
        network.listener.notified({AdKind::Rewarded, LoadFailed});
        int frames = 0;
        for (const int loads = network.rewardedLoads; network.rewardedLoads == loads && frames < 9000; ++frames) {
            RunFrames();
        }
        return std::lround(static_cast<float>(frames) * kStep);
    };
    // The wait doubles from 2 seconds and stays at 64 once it gets there.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsUntilRetry(), seconds);
    network.listener.notified({AdKind::Rewarded, Loaded});
    // One successful load puts the wait back to its first value.
    EXPECT_EQ(secondsUntilRetry(), 2);
}

TEST_F(AdsTest, InterstitialsWaitThreeMinutesAndThenKeepApart) {
    Resources::OverrideText("Desktop", R"({"interstitials": true})");
    Start();
    // One second short of the three minutes; the two seconds that follow carry it past them.
    RunSeconds(179);
    Ads().ShowInterstitialAd_WaitTime();
    EXPECT_FALSE(Dialog());

    RunSeconds(2);
    Ads().ShowInterstitialAd_WaitTime([&] { m_Heard.emplace_back("over"); });
    EXPECT_TRUE(Dialog());
    RunSeconds(4);
    EXPECT_THAT(m_Heard, ElementsAre("over"));
    // The ad just shown closes the gate again, and a few seconds later it is open once more.
    EXPECT_FALSE(Ads().IsInterAdOk());
    RunSeconds(2.5f);
    EXPECT_TRUE(Ads().IsInterAd_WaitTimeOk());
}

TEST_F(AdsTest, TheGateOpensWhenItsCountdownLandsOnZero) {
    StartScripted();
    // Two steps: the first frame leaves one step, the second lands on zero, and zero must already
    // count as open.
    Ads().SetInterstitialAdWaitTime(2 * kStep);
    RunFrames();
    EXPECT_FALSE(Ads().IsInterAd_WaitTimeOk());
    RunFrames();
    EXPECT_TRUE(Ads().IsInterAd_WaitTimeOk());
}

}  // namespace
}  // namespace lantern::K_SDK
