#pragma once

#include <string>
#include <string_view>

// The bridge to iOS, of which an Android build carries only the outline.
namespace lantern::DeviceInfo_IOS {

inline void showLoading(std::string_view /*title*/, std::string_view /*msg*/) {}
inline void hideLoading() {}
inline void ShowPrivacy(std::string_view /*sTitle*/, std::string_view /*sContent*/, std::string_view /*sProtocol*/,
                        std::string_view /*sBtnText*/) {}
inline void ShowPrivacyWeb(std::string_view /*sUrl*/) {}
inline void OpenNotification() {}
inline void P_ShowAlert(std::string_view /*sTitle*/, std::string_view /*sMsg*/, std::string_view /*sOneBtn*/,
                        std::string_view /*sTwoBtn*/) {}
inline void P_UnZip(std::string_view /*sPath*/, std::string_view /*sDestination*/) {}
inline void P_CopyTextToClipboard(std::string_view /*str*/) {}
inline void p_CallCrash() {}
inline void p_exit() {}
inline void p_Rater() {}

inline bool IsMessageNotificationServiceOpen() {
    return true;
}
inline std::string GetBundleVersion_IOS() {
    return "";
}
inline std::string GetAppInfo() {
    return "";
}
inline std::string P_GetIdfa() {
    return "00000000-0000-0000-0000-000000000000";
}
inline bool p_IsDev() {
    return true;
}

}  // namespace lantern::DeviceInfo_IOS
