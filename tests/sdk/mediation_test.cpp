/*
 * Checks which ad network the mediator picks, using fake networks that are ready for every request
 * and write their own type into one shared list. The first two tests send requests through the
 * mediator and compare that list with the expected sequence. The last two call the weighted draw
 * directly and control it through the device clock, which seeds it.
 */
#include "engine/base/random.h"
#include "sdk/ads/ad_ctr.h"
#include "sdk/ads/ad_random_ctr.h"
#include "sdk/clock/get_server_time.h"
#include "sdk_layer_test.h"

namespace lantern::K_SDK {
namespace {

using enum ADTYPE;
using Types = std::vector<ADTYPE>;

// Always has every kind of ad, and notes that it was the one to show it.
struct ReadyNetwork : AdBase {
    ReadyNetwork(ADTYPE type, Types& log) : shown(log) { adType = type; }

    bool IsBannerReady(ADTYPE) override { return true; }
    bool IsInterAdReady(ADTYPE) override { return true; }
    bool IsRewardAdReady(ADTYPE) override { return true; }
    void ShowBannerAd(ADTYPE) override { shown.push_back(adType); }
    void ShowInterstitialAd(ADTYPE) override { shown.push_back(adType); }
    void ShowRewardAd(ADTYPE) override { shown.push_back(adType); }

    Types& shown;
};

class MediationTest : public SdkLayerTest {
protected:
    void Register(const Types& types) {
        for (const ADTYPE type : types) m_Ctr.RegisterAd(std::make_shared<ReadyNetwork>(type, m_Shown));
    }

    // Declared before m_Ctr so that it is destroyed after it, as the registered networks hold a
    // reference to this list.
    Types m_Shown;
    AdCtr m_Ctr;
};

TEST_F(MediationTest, ANamedNetworkComesFirstAndThenTheLanguagesOrder) {
    Register({A_OPPO, A_GDT, A_UnityAd});
    for (const auto& [language, video] : {std::pair("en", A_UnityAd), {"zh", A_GDT}}) {
        m_Setup.systemLanguage = language;
        Restart();
        GetServerTime::DataStandardTime();
        // A_VIVO is not registered, so its request ends where A_Auto does: A_UnityAd for en, A_GDT
        // for zh.
        for (const ADTYPE asked : {A_OPPO, A_Auto, A_VIVO}) m_Ctr.ShowRewardAd(asked);
        m_Ctr.ShowInterstitialAd(A_Auto);
        m_Ctr.ShowInterstitialAd(A_OPPO);  // too soon
        m_Ctr.ShowBannerAd(A_Config);
        m_Ctr.ShowBannerAd(A_UnityAd);
        EXPECT_EQ(std::exchange(m_Shown, {}), (Types{A_OPPO, video, video, A_GDT, A_UnityAd})) << language;
    }
}

TEST_F(MediationTest, NoNetworkHasMoreTurnsInARowThanTheLimit) {
    Register({A_OPPO, A_Admob});
    // A_GDT has nearly all the weight but is not registered, so A_Admob takes the turn. After two
    // in a row the turn passes to A_OPPO, although it has no weight here.
    AdRandomCtr::InitRandomConfig(R"({"other": {"key": ["A_GDT", "A_Admob"], "value": [99, 1]}})");
    for (int turn = 0; turn < 5; ++turn) m_Ctr.ShowRewardAdConfig();
    m_Ctr.ShowRewardAd(A_Auto);
    EXPECT_EQ(m_Shown, (Types{A_Admob, A_Admob, A_OPPO, A_Admob, A_Admob, A_OPPO}));
}

TEST_F(MediationTest, BadWeightsAreSkippedAndTheRestDrawnInProportion) {
    // Each draw seeds the dice from the clock, so the clock must move for the draws to differ.
    m_Setup.deviceClock = [readings = 0]() mutable {
        return std::chrono::system_clock::from_time_t(kDeviceTime) + std::chrono::microseconds(37 * ++readings);
    };
    Restart();
    // The four skipped entries are the unknown name, the number 7, the negative weight and A_OPPO,
    // which has no value. Weights 3 and 1 remain, so A_GDT should win about 2000 * 3 / 4 = 1500
    // draws.
    AdRandomCtr::InitRandomConfig(R"({"cn": {"key": ["A_GDT", "A_Nobody", 7, "A_VIVO", "A_TTAd", "A_OPPO"],
                                             "value": [3, 1, 1, -1, 1]}})");
    EXPECT_EQ(TimesLogged("Skipped the entry"), 4);
    int firsts = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        firsts += AdRandomCtr::GetItemRandom3(AdRandomCtr::Weights().cn).adtype == A_GDT;
    }
    EXPECT_NEAR(firsts, 1500, 80);

    AdRandomCtr::InitRandomConfig("[not a document");
    // Malformed text empties the list; the entries loaded before it do not stay in force.
    EXPECT_TRUE(AdRandomCtr::Weights().cn.empty());
    std::ignore = TakeError("adsdkconfig");
}

TEST_F(MediationTest, DrawsAtOneReadingOfTheClockAgree) {
    const AdCandidates even{{{100}, 0, "A_GDT", A_GDT}, {{100}, 1, "A_TTAd", A_TTAd}};
    const ADTYPE first = AdRandomCtr::GetItemRandom3(even).adtype;
    const int firstRoll = Random::Int(0, 1'000'000);
    for (int draw = 0; draw < 40; ++draw) {
        EXPECT_EQ(AdRandomCtr::GetItemRandom3(even).adtype, first);
        // The roll repeats too, because each draw reseeds the generator that Random::Int reads.
        EXPECT_EQ(Random::Int(0, 1'000'000), firstRoll);
    }
}

}  // namespace
}  // namespace lantern::K_SDK
