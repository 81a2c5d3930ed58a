#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/ad_type.h"

namespace lantern::K_SDK {

struct RandomObject {
    int Weight = 0;
};

// A network that may be drawn.
struct ItemRandomObject : RandomObject {
    int item = 0;  // its position in the list that it was made from
    std::string name;
    ADTYPE adtype = ADTYPE::A_Auto;
};

using AdCandidates = std::vector<ItemRandomObject>;

// What the weight document says. The lists named cn are for devices in Simplified Chinese.
struct AdWeights {
    AdCandidates cn;
    AdCandidates other;
    AdCandidates cnInterstitialAd;
    AdCandidates otherInterstitialAd;
    int oneAdPlayMaxCount = 2;  // how many times in a row one network may be picked
    int oneAdPlayMaxCountInterstitialAd = 2;
    int InterstitialAdWaitTime = 240;
};

// The configured weights of the networks, and draws by weight. A list to draw from must not be empty.
namespace AdRandomCtr {

const AdWeights& Weights();

// Replaces all four lists from the document, or else from the resource "adsdkconfig". Bad entries are skipped with a
// warning.
void InitRandomConfig(const std::optional<std::string>& configJson = std::nullopt);
void InitRandomConfigUrl(const std::string& url);

// A draw that falls on the border between two candidates picks any of them all, with equal chances. It seeds the
// game's dice from the device's clock first, so two draws within one tick of it agree.
ItemRandomObject GetItemRandom3(const AdCandidates& candidates);

// These two roll dice of their own, seeded by GetRandomSeed.
ItemRandomObject GetRandomItem2(const AdCandidates& list);
AdCandidates GetRandomList(const AdCandidates& list, int count);
std::int32_t GetRandomSeed();

}  // namespace AdRandomCtr
}  // namespace lantern::K_SDK
