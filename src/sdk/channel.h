#pragma once

#include <string>
#include <string_view>

namespace lantern::K_SDK {

// The stores through which the game is sold.
enum class ChannelID {
    C_None = 0,
    C_OPPO = 1,
    C_VIVO = 2,
    C_HuaWei = 3,
    C_MI = 4,
    C_TX = 5,
    C_UC = 6,
    C_MZ = 7,
    C_M4399 = 8,
    C_Samsung = 9,
    C_Baidu = 10,
    C_Nubia = 11,
    C_Qihoo360 = 12,
    C_YYH = 13,
    C_TapTap = 14,
    C_M3839 = 15,
    C_YLH = 16,
    C_IOS = 30,
    C_GooglePlay = 40,
    C_QXV = 50,
    C_Other = 90,
};

// The member's name; a value that is no member gives its number.
std::string EnumName(ChannelID channel);

// The channel that a lower-case package name, "googleplay" or "taptap" stands for.
ChannelID ChannelOfSource(std::string_view source);

// The store channel that the build was made for, from the resource "KSDK/KSDKSetting".
struct KSDKSetting {
    // The kept setting, read on first use or on `reLoad`. An empty channel name reads as "GooglePlay".
    static KSDKSetting& Create(bool reLoad = false);
    static const std::string& GetChannelName(bool reLoad = false) { return Create(reLoad).channelName; }

    static void JsonFields(auto& self, auto field) {
        field("channelName", self.channelName);
        field("defineSymbols", self.defineSymbols);
        field("iosChannelName", self.iosChannelName);
        field("iosDefineSymbols", self.iosDefineSymbols);
    }

    std::string channelName;
    std::string defineSymbols;
    std::string iosChannelName = "IOS";
    std::string iosDefineSymbols;
};

}  // namespace lantern::K_SDK
