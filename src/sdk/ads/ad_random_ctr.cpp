/*
 * Turns the weight document into lists of candidates and draws networks from them.
 * InitRandomConfig parses the text, CandidatesOf checks and scales the entries, and the result
 * goes into the application slot that Weights reads. GetItemRandom3 reseeds the game's shared
 * dice, while the other two draws each seed a generator of their own from GetRandomSeed. LastDraw
 * gives all three their upper bound.
 */
#include "sdk/ads/ad_random_ctr.h"

#include <algorithm>
#include <map>
#include <random>

#include <fmt/core.h>
#include <openssl/rand.h>

#include "core/http/http_client.h"
#include "core/log.h"
#include "core/storage/json_util.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/resources.h"
#include "sdk/tools.h"
#include "sdk/tools/date_time.h"

namespace lantern::K_SDK::AdRandomCtr {
namespace {

using Json = nlohmann::ordered_json;

// Weights are kept a hundredfold, so a configured 3 becomes 300. This makes the border draws of
// GetItemRandom3 rare.
constexpr int kWeightScale = 100;
// The largest configured weight that still fits an int once scaled: 2147483647 / 100 gives
// 21474836.
constexpr int kMostWeight = std::numeric_limits<int>::max() / kWeightScale;

// Networks and their weights, paired by position. They stay JSON, so that a bad entry spoils only itself.
struct AdConfigItem {
    static void JsonFields(auto& self, auto field) {
        field("key", self.key);
        field("value", self.value);
    }

    std::vector<Json> key;
    std::vector<Json> value;
};

// The settings of one kind of ad.
struct AdConfigSection {
    static void JsonFields(auto& self, auto field) {
        field("cn", self.cn);
        field("other", self.other);
        field("oneAdPlayMaxCount", self.oneAdPlayMaxCount);
        field("InterstitialAdTime", self.InterstitialAdTime);
    }

    AdConfigItem cn;
    AdConfigItem other;
    int oneAdPlayMaxCount = 2;
    int InterstitialAdTime = 240;
};

// The weight document: the settings of rewarded videos, with those of interstitials inside.
struct AdConfig : AdConfigSection {
    static void JsonFields(auto& self, auto field) {
        // The rewarded settings sit at the top level of the document, beside the InterstitialAd
        // object.
        AdConfigSection::JsonFields(self, field);
        field("InterstitialAd", self.InterstitialAd);
    }

    std::optional<AdConfigSection> InterstitialAd;
};

AdCandidates CandidatesOf(AdConfigItem list) {
    // The shorter list is padded with JSON nulls, which fail the check below, so a key without a
    // weight is logged and skipped like any other bad entry.
    const std::size_t length = std::max(list.key.size(), list.value.size());
    list.key.resize(length);
    list.value.resize(length);

    AdCandidates candidates;
    for (int position = 0; position < std::ssize(list.key); ++position) {
        const Json& key = list.key[position];
        const Json& value = list.value[position];
        const auto type = key.is_string() ? ParseAdType(key.get<std::string>()) : std::nullopt;
        // Negative numbers, fractions and strings are not unsigned numbers and fail here. The
        // bound is tested on 64 bits, before the value is narrowed to int. A weight of 0 passes.
        if (type && value.is_number_unsigned() && value.get<std::uint64_t>() <= kMostWeight) {
            candidates.push_back({{value.get<int>() * kWeightScale}, position, EnumName(*type), *type});
        } else {
            Log::w("adsdkconfig", fmt::format("Skipped the entry {} with the weight {}", key.dump(), value.dump()));
        }
    }
    return candidates;
}

// The last number that a draw over these weights can give.
int LastDraw(const AdCandidates& list, int extraEach = 0) {
    // Summed in 64 bits, as several large weights together can exceed an int. Weights of 100 and
    // 300 give 399; an empty or all-zero list gives 0, which is still a valid bound.
    std::int64_t sum = 0;
    for (const ItemRandomObject& entry : list) sum += entry.Weight + extraEach;
    return static_cast<int>(std::clamp<std::int64_t>(sum - 1, 0, std::numeric_limits<int>::max()));
}

// The low half of the device's local time in ticks of 100 ns since the year 1.
std::uint32_t LocalTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto now = Time::DeviceClock();
    const auto local = std::chrono::duration_cast<Ticks>(now.time_since_epoch() + Time::UtcOffset(now));
    // The cast keeps the low 32 bits, so the value wraps around about every 429 seconds.
    return static_cast<std::uint32_t>(local.count() + DataTimeExtensionConst::TiksUtc1970);
}

}  // namespace

const AdWeights& Weights() {
    return App().Slot<AdWeights>();
}

void InitRandomConfig(const std::optional<std::string>& configJson) {
    Log::i(configJson ? "=======使用广告服务器配置!" : "=======使用广告默认配置!");
    const std::string text = configJson ? *configJson : Resources::LoadText("adsdkconfig").value_or("{}");
    auto config = Kestrin::Core::JsonUtil::FromJson<AdConfig>(text, "adsdkconfig");
    // An unreadable document counts as an empty one: the lists below are replaced by empty ones,
    // and the old ones are not kept.
    if (!config) {
        Log::w("adsdkconfig", "Skipped a document that cannot be read");
        config.emplace();
    }

    AdWeights& weights = App().Slot<AdWeights>();
    weights.oneAdPlayMaxCount = config->oneAdPlayMaxCount;
    weights.cn = CandidatesOf(config->cn);
    weights.other = CandidatesOf(config->other);

    const AdConfigSection interstitial = config->InterstitialAd.value_or(AdConfigSection());
    weights.cnInterstitialAd = CandidatesOf(interstitial.cn);
    weights.otherInterstitialAd = CandidatesOf(interstitial.other);
    // Without an interstitial section its two lists become empty, but the limit and the wait time
    // keep their earlier values.
    if (config->InterstitialAd) {
        weights.oneAdPlayMaxCountInterstitialAd = interstitial.oneAdPlayMaxCount;
        weights.InterstitialAdWaitTime = interstitial.InterstitialAdTime;
    }
}

void InitRandomConfigUrl(const std::string& url) {
    Kestrin::Core::HttpClient::Get(url, [](const Kestrin::Core::HttpRet& reply) {
        // A failed request leaves the current weights in force.
        if (!reply.isOk()) return;
        Log::i("SeverConfig:" + reply.text());
        InitRandomConfig(reply.text());
    });
}

ItemRandomObject GetItemRandom3(const AdCandidates& candidates) {
    // This starts the game's dice over from the clock, for everyone who rolls them next.
    Random::Seed(LocalTicks());
    std::int64_t draw = Random::Int(0, LastDraw(candidates));
    for (const ItemRandomObject& candidate : candidates) {
        // Both comparisons are strict. With weights 100 and 300, a draw of 50 picks the first; 250
        // becomes 150 and picks the second; 0 and 100 match neither and go on to the shuffle
        // below. If all weights are 0, the shuffle decides alone.
        if (0 < draw && draw < candidate.Weight) return candidate;
        draw -= candidate.Weight;
    }
    return Tools::RandomSortList(candidates).at(0);
}

ItemRandomObject GetRandomItem2(const AdCandidates& list) {
    std::mt19937 dice(GetRandomSeed());
    int draw = std::uniform_int_distribution(0, LastDraw(list))(dice);
    // On an empty list at throws std::out_of_range.
    const ItemRandomObject* pick = &list.at(0);
    for (const ItemRandomObject& entry : list) {
        // With weights 100 and 300, the draws 0 to 100 pick the first entry and 101 to 399 the
        // second.
        if (entry.Weight >= draw) {
            pick = &entry;
            break;
        }
        draw -= entry.Weight;
    }
    Log::i(fmt::format("恭喜获得一个{0}", EnumName(pick->adtype)));
    return *pick;
}

AdCandidates GetRandomList(const AdCandidates& list, int count) {
    // With nothing to leave out, the list comes back whole and in its own order, without a draw.
    if (count <= 0 || count >= std::ssize(list)) return list;
    std::mt19937 dice(GetRandomSeed());
    std::uniform_int_distribution<std::int64_t> luck(0, LastDraw(list, 1));
    std::multimap<std::int64_t, ItemRandomObject, std::greater<>> byScore;
    // Each entry scores its weight plus a random share, and the highest scores win, so a light
    // entry can still beat a heavy one. With weights 100 and 300 the share runs from 0 to 401, and
    // the scores from 101 to 502 and from 301 to 702. The multimap keeps entries with equal
    // scores.
    for (const ItemRandomObject& entry : list) byScore.emplace(luck(dice) + entry.Weight + 1, entry);

    AdCandidates best;
    // Needs no check for the end, since count is smaller than the list here.
    for (auto entry = byScore.begin(); std::ssize(best) < count; ++entry) best.push_back(entry->second);
    return best;
}

std::int32_t GetRandomSeed() {
    std::int32_t seed = 0;
    // RAND_bytes returns 1 only on success; anything else would leave a predictable seed, so it
    // throws.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) != 1) {
        throw std::runtime_error("No random bytes are to be had");
    }
    return seed;
}

}  // namespace lantern::K_SDK::AdRandomCtr
