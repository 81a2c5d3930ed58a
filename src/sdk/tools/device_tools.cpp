#include <algorithm>
#include <cctype>

#include "core/helpers/text.h"
#include "core/log.h"
#include "core/storage/file_util.h"
#include "core/storage/user_data.h"
#include "engine/application_setup.h"
#include "engine/io/preferences.h"
#include "platform/device.h"
#include "sdk/ksdk.h"
#include "sdk/native/android_java_class_mgr.h"
#include "sdk/tools.h"

namespace lantern::K_SDK::Tools {
namespace {

constexpr const char* kDeviceIdKey = "kestrin_device";
constexpr const char* kDeviceIdFile = "device";

// Each is asked once.
struct Facts {
    ChannelID channelID = ChannelID::C_None;
    std::optional<std::string> appVersion;
    std::optional<std::string> appVersionCode;
    std::optional<std::string> permisions;
    std::optional<bool> isDev;
    std::string iosAdfa;
};

Facts& Kept() {
    return App().Slot<Facts>();
}

AndroidJavaClassMgr& Bridge() {
    return AndroidJavaClassMgr::Instance();
}

std::string ChannelSource() {
    const std::string& name = KSDK::ChannelName();
    std::string source = name == "GooglePlay" || name == "TapTap" ? name : Bridge().GetPackageName();
    std::ranges::transform(source, source.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return source;
}

}  // namespace

ChannelID GetChannelID() {
    ChannelID& channel = Kept().channelID;
    if (channel == ChannelID::C_None) channel = ChannelOfSource(ChannelSource());
    return channel;
}

std::string GetChannelStr() {
    return EnumName(GetChannelID());
}

void SetChannelID(ChannelID id) {
    Kept().channelID = id;
    Log::i("-------Set渠道ID:" + std::to_string(static_cast<int>(id)));
}

bool IsGooglePlayOrIOS() {
    return GetChannelID() == ChannelID::C_GooglePlay || GetChannelID() == ChannelID::C_IOS;
}

bool IsShowLuckyBtn() {
    return GetChannelID() != ChannelID::C_HuaWei && GetChannelID() != ChannelID::C_MI;
}

const std::string& GetAppVersion() {
    auto& version = Kept().appVersion;
    return version ? *version : version.emplace(Bridge().GetAppVer());
}

const std::string& GetAppVersionCode() {
    auto& code = Kept().appVersionCode;
    return code ? *code : code.emplace(Bridge().GetAppVersionCode());
}

std::string GetEngineBuildVersion() {
    return "";
}

bool IsDev() {
    auto& isDev = Kept().isDev;
    return isDev ? *isDev : isDev.emplace(Bridge().IsDev());
}

const std::string& GetPermisions() {
    auto& permisions = Kept().permisions;
    if (!permisions) Log::i("GetPermisions", permisions.emplace(Bridge().GetPermisions()));
    return *permisions;
}

void RequestPermissions(const std::string& permissions) {
    if (!permissions.empty()) Bridge().RequestPermissions(permissions);
}

bool IsNotificationOpen() {
    return Bridge().IsMessageNotificationServiceOpen();
}

void OpenNotificationSetting() {
    Bridge().OpenNotification();
}

std::string GetIdfa() {
    return Bridge().GetUUID();
}

const std::string& IOSADFA() {
    return Kept().iosAdfa;
}

void SetIOSADFA(std::string identifier) {
    Kept().iosAdfa = std::move(identifier);
}

std::string GetTkID() {
    return md5(Device::Instance().analytics->DeviceId());
}

std::string GetDeviceID() {
    // Off Android there is no internal storage, and the path would otherwise name the root of the file system.
    const std::string internalFolder = Bridge().GetInternalPath();
    const std::string internalFile = internalFolder + "/" + kDeviceIdFile;

    std::string id = Preferences::Instance().GetString(kDeviceIdKey);
    std::string copy = FileUtil::ReadFile(kDeviceIdFile);
    if (copy.empty() && !internalFolder.empty()) copy = FileUtil::ReadFileByPath(internalFile);
    if (!id.empty() && id == copy) return id;

    if (id.empty() || !copy.empty()) {
        id = md5(RandomString(24, true));
        Preferences::Instance().SetString(kDeviceIdKey, id);
    }
    FileUtil::WriteFile(kDeviceIdFile, id);
    if (!internalFolder.empty()) FileUtil::WriteFileByPath(internalFile, id);
    return id;
}

void CopyToClipboard(const std::string& input) {
    Bridge().CopyTextToClipboard(input);
}

void InitSelfCrash() {
    Bridge().InitSelfCrash();
}

void TestCrash() {
    Bridge().TestCrash();
}

void ExitGame() {
    Bridge().ExitGame();
}

void ReStart() {
    Bridge().ReStart();
}

int GetDiskFreeSpace() {
    return EngineExtensions::ToInt(Bridge().GetFreeSpace());
}

bool isAppInstalled(const std::string& packageName) {
    const bool installed = Bridge().isAppInstalled(packageName);
    Log::i((installed ? "安装了" : "未安装") + packageName);
    return installed;
}

std::string GetPlatformName() {
    switch (Device::Instance().platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IOS: return "IOS";
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::WebGLPlayer: return "WebGL";
        default: return "";
    }
}

bool IsChinese() {
    return App().Setup().systemLanguage.starts_with("zh");
}

bool IsSimplifiedChinese() {
    const std::string& language = App().Setup().systemLanguage;
    const auto names = [&](const char* mark) { return language.find(mark) != language.npos; };
    return IsChinese() && std::ranges::none_of(std::array{"Hant", "TW", "HK", "MO"}, names);
}

int GameTotalTime() {
    return Kestrin::Core::UserData::GetData().gameTotalTime;
}

void OpenRater() {}

void P_UnZip(const std::string&, const std::string&) {}

void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, Action btnOneCall, Action btnTwoCall) {
    KSDK::Instance()->OnAlertCallBack = [one = std::move(btnOneCall),
                                         two = std::move(btnTwoCall)](const std::string& answer) {
        if (answer == "1" && one) one();
        if (answer == "2" && two) two();
    };
    Bridge().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
}

void ShowSettingsAlert(const std::string& message) {
    ShowNativeAlert("警告", message, "确定");
}

}  // namespace lantern::K_SDK::Tools
