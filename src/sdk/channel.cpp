/*
 * Turns channels into text and package names into channels, and keeps the channel setting of the
 * build. The two lookups search constant tables and share no state, while KSDKSetting::Create
 * fills State on first use and then hands out the same object.
 */
#include "sdk/channel.h"

#include <algorithm>

#include "core/log.h"
#include "sdk/settings_resource.h"

namespace lantern::K_SDK {
namespace {

using enum ChannelID;

struct ChannelText {
    ChannelID channel;
    std::string_view text;
};

// Searched by value, so the order of the rows is free.
constexpr ChannelText kNames[] = {
    {C_None, "C_None"},
    {C_OPPO, "C_OPPO"},
    {C_VIVO, "C_VIVO"},
    {C_HuaWei, "C_HuaWei"},
    {C_MI, "C_MI"},
    {C_TX, "C_TX"},
    {C_UC, "C_UC"},
    {C_MZ, "C_MZ"},
    {C_M4399, "C_M4399"},
    {C_Samsung, "C_Samsung"},
    {C_Baidu, "C_Baidu"},
    {C_Nubia, "C_Nubia"},
    {C_Qihoo360, "C_Qihoo360"},
    {C_YYH, "C_YYH"},
    {C_TapTap, "C_TapTap"},
    {C_M3839, "C_M3839"},
    {C_YLH, "C_YLH"},
    {C_IOS, "C_IOS"},
    {C_GooglePlay, "C_GooglePlay"},
    {C_QXV, "C_QXV"},
    {C_Other, "C_Other"},
};

// The first that a package name contains decides.
constexpr ChannelText kPackageMarks[] = {
    {C_OPPO, ".nearme.gamecenter"},
    {C_VIVO, ".vivo"},
    {C_HuaWei, ".huawei"},
    {C_MI, ".mi"},
    {C_TX, ".tx"},
    {C_UC, ".uc"},
    {C_MZ, ".mz"},
    {C_M4399, ".m4399"},
    {C_M3839, ".m3839"},
    {C_Samsung, ".samsung"},
    {C_Baidu, ".baidu"},
    {C_Nubia, ".nubia"},
    {C_Qihoo360, ".qihoo"},
    {C_YYH, ".yyh"},
    {C_YLH, ".ylh"},
    {C_TapTap, ".aibei"},
    {C_TapTap, ".tt"},
    {C_TapTap, ".quick"},
};

struct State {
    std::optional<KSDKSetting> m_channel;
};

}  // namespace

std::string EnumName(ChannelID channel) {
    const auto* found = std::ranges::find(kNames, channel, &ChannelText::channel);
    return found != std::end(kNames) ? std::string(found->text) : std::to_string(static_cast<int>(channel));
}

ChannelID ChannelOfSource(std::string_view source) {
    // The table's order decides, not the position in the name: a name with both .mi and .vivo
    // gives C_VIVO, as that row comes first. The comparison respects case.
    for (const auto& [channel, mark] : kPackageMarks) {
        if (source.find(mark) != source.npos) return channel;
    }
    if (source == "taptap") return C_TapTap;
    if (source == "&ios&") return C_IOS;
    return source == "googleplay" ? C_GooglePlay : C_Other;
}

KSDKSetting& KSDKSetting::Create(bool reLoad) {
    std::optional<KSDKSetting>& kept = App().Slot<State>().m_channel;
    if (kept && !reLoad) return *kept;

    // A reload drops the old setting even if the new one cannot be read.
    kept = LoadSetting<KSDKSetting>("KSDK/KSDKSetting");
    if (!kept) {
        Log::w("----------Resources/KSDK/KSDKSetting.json 配置文件错误!----------");
        // Defaults stand in for an unreadable resource and are kept, so later calls do not try
        // again unless asked to reload. Their empty name becomes GooglePlay below.
        kept.emplace();
    }
    if (kept->channelName.empty()) kept->channelName = "GooglePlay";
    return *kept;
}

}  // namespace lantern::K_SDK
