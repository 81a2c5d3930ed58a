#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/crypto/aes.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "sdk/channel.h"
#include "sdk/tools/date_time.h"

// What the rest of the game asks of the SDK layer. Main thread only.
namespace lantern::K_SDK::Tools {

// The store channel, derived on first use from the channel setting or the package name.

ChannelID GetChannelID();
std::string GetChannelStr();
void SetChannelID(ChannelID id);
bool IsGooglePlayOrIOS();
bool IsShowLuckyBtn();

// The application and the device.

const std::string& GetAppVersion();
const std::string& GetAppVersionCode();
std::string GetEngineBuildVersion();
bool IsDev();
const std::string& GetPermisions();  // comma-separated, as RequestPermissions takes them
void RequestPermissions(const std::string& permissions);
bool IsNotificationOpen();
void OpenNotificationSetting();
std::string GetIdfa();
const std::string& IOSADFA();
void SetIOSADFA(std::string identifier);
std::string GetTkID();
std::string GetDeviceID();
void CopyToClipboard(const std::string& input);
void InitSelfCrash();
void TestCrash();
void ExitGame();
void ReStart();
int GetDiskFreeSpace();
bool isAppInstalled(const std::string& packageName);
std::string GetPlatformName();  // empty on a platform that has none
bool IsChinese();
bool IsSimplifiedChinese();
int GameTotalTime();
void OpenRater();
void P_UnZip(const std::string& sPath, const std::string& sDestination);

// The device's own dialog, above everything and needing no bundle. A button with no text is left out. A newer alert
// takes over from an older one.
void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn = {}, Action btnOneCall = {}, Action btnTwoCall = {});

// Tells whoever made the build that its settings are wrong.
void ShowSettingsAlert(const std::string& message);

// Time, in Unix seconds on the trusted clock.

std::int64_t GetNowTimeStamp();
std::int64_t GetServerTime();
bool IsGetServerTime();
DateTime GetDateTime(std::int64_t timeStamp, bool toLocal);
std::int64_t GetTimeStamp(const DateTime& dt);
std::int64_t GetAfterTime(int hour);
std::int64_t GetNow24TimeStamp(bool isUTC_Offset);  // one second past the coming midnight
std::int64_t GetNow24OverTimeStamp();
std::string GetStringTime(std::int64_t offsetTime = 0);
std::string GetStringTime(std::string_view format);
std::int64_t GetNextWeekMondayTime();
int GetDayFormTimeStamp(std::int64_t timestamp);
int GetTotalDay(bool isLocal);
int InstallDay();  // days since the first call on this device
int Str2Int(std::string_view str);
std::string FormatTime1(std::int64_t value, bool isHMSFomart);  // "01:05" or "1:00:05"; whole days are not shown
std::string FormatTime(std::int64_t time);                      // "01:02:05" or "1.01:00:00"

// Hashes, encodings and ciphers. What cannot be read or decoded throws.

std::string md5(std::string_view source);
std::string md5file(const std::string& file);
std::string Base64Encode(std::string_view message);
std::string Base64Decode(std::string_view message);
std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, Kestrin::Core::CipherMode mode);
std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, Kestrin::Core::CipherMode mode);

// Chance.

std::string RandomString(int size, bool lowerCase);

template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> shuffled;
    for (const T& element : list) {
        shuffled.insert(shuffled.begin() + Random::Int(0, static_cast<int>(shuffled.size())), element);
    }
    return shuffled;
}

template <class T>
std::vector<T> RandomSort(const std::vector<T>& array) {
    return RandomSortList(array);
}

// Colours.

Color GetColorHex(std::string_view strHexColor);
Color GetColorFloat(float r, float g, float b, float a = 1);
Color GetColor255(float r, float g, float b, float a = 255);

}  // namespace lantern::K_SDK::Tools
