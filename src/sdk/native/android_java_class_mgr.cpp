/*
 * Passes the game's requests to a Java helper object and turns the replies into C++ values. Most
 * methods go through Call(), which checks the platform, makes the helper on first use and invokes
 * a method by name. The current activity is fetched once when the singleton starts and handed to
 * the helper methods that take it. Methods that reach Java without Call() make the platform check
 * themselves.
 */
#include "sdk/native/android_java_class_mgr.h"

#include "core/build_setting.h"
#include "platform/device.h"
#include "sdk/platform_flags.h"

namespace lantern {
namespace {

// Asks the device at run time, unlike the constant Platform::IsAndroid().
bool OnAndroid() {
    return K_SDK::Platform::IsRuntimeAndroid();
}

// Dereferences the device's bridge, so call it only after OnAndroid() has returned true.
JavaBridge& Java() {
    return *Device::Instance().java;
}

}  // namespace

void AndroidJavaClassMgr::OnSingletonInit() {
    if (OnAndroid()) m_CurrentActivity = JavaCast<JavaObject>(Java().GetStatic(kJavaPlayerClass, "currentActivity"));
}

// The platform check comes first, so off Android neither the bridge nor the helper is touched. The
// helper is made on the first call and reused; if making it throws, m_AppUtils stays empty and the
// next call tries again.
JavaValue AndroidJavaClassMgr::Call(const std::string& method, const JavaArguments& arguments) {
    if (!OnAndroid()) return {};
    if (!m_AppUtils) m_AppUtils = Java().New(kJavaHelperClass);
    return Java().Call(*m_AppUtils, method, arguments);
}

// Tests the platform because m_CurrentActivity is a plain object that exists off Android too,
// where OnSingletonInit has not filled it.
std::optional<JavaObject> AndroidJavaClassMgr::GetCurrentActivity() const {
    if (!OnAndroid()) return std::nullopt;
    return m_CurrentActivity;
}

std::optional<JavaObject> AndroidJavaClassMgr::GetCurApplication() const {
    if (!OnAndroid()) return std::nullopt;
    return JavaCast<JavaObject>(Java().CallStatic(kJavaHelperClass, "getCurApplication", {}));
}

// Asks the activity itself, whereas GetPackageName2 asks the helper.
std::string AndroidJavaClassMgr::GetPackageName() const {
    return OnAndroid() ? JavaCast<std::string>(Java().Call(m_CurrentActivity, "getPackageName", {})) : "";
}

std::string AndroidJavaClassMgr::GetPackageName2() {
    return JavaCast<std::string>(Call("packageName", {m_CurrentActivity}));
}

std::string AndroidJavaClassMgr::GetAppVer() {
    return JavaCast<std::string>(Call("appVer", {m_CurrentActivity}));
}

// The version code is an int in Java. The check makes the result an empty string off Android, not
// the text of a number.
std::string AndroidJavaClassMgr::GetAppVersionCode() {
    return OnAndroid() ? std::to_string(JavaCast<int>(Call("versionCode", {m_CurrentActivity}))) : "";
}

// Answered from the build settings, without Java.
bool AndroidJavaClassMgr::IsDev() const {
    return Kestrin::Core::BuildSetting::IsDB();
}

void AndroidJavaClassMgr::ShowLoading(const std::string& title, const std::string& msg) {
    Call("showProgressDialog", {title, msg});
}

void AndroidJavaClassMgr::HideLoading() {
    Call("hideProgressDialog");
}

// The method names and argument lists must match the Java side, and Java names are case-sensitive.
// This method takes the activity first, while ShowPrivacyDialog takes only the texts.
void AndroidJavaClassMgr::ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                                    const std::string& sTwoBtn) {
    Call("ShowAlert", {m_CurrentActivity, sTitle, sMsg, sOneBtn, sTwoBtn});
}

void AndroidJavaClassMgr::ShowPrivacy(const std::string& sTitle, const std::string& sContent,
                                      const std::string& sProtocol, const std::string& sBtnText) {
    Call("ShowPrivacyDialog", {sTitle, sContent, sProtocol, sBtnText});
}

void AndroidJavaClassMgr::ShowPrivacyWeb(const std::string& sUrl) {
    Call("ShowWeb", {sUrl});
}

// Off Android notifications count as open, and Java is not asked.
bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen() {
    return !OnAndroid() || JavaCast<bool>(Call("IsNotificationOpen", {m_CurrentActivity}));
}

void AndroidJavaClassMgr::OpenNotification() {
    Call("OpenNotificationSetting", {m_CurrentActivity});
}

void AndroidJavaClassMgr::RequestPermissions(const std::string& permissions) {
    Call("requestPermissions", {permissions});
}

std::string AndroidJavaClassMgr::GetPermisions() {
    return JavaCast<std::string>(Call("getPermisions"));
}

std::string AndroidJavaClassMgr::GetUUID() {
    return JavaCast<std::string>(Call("GetUUID"));
}

std::string AndroidJavaClassMgr::GetIMEI() {
    return JavaCast<std::string>(Call("getIMEI"));
}

// A JavaError becomes an empty string here, so a caller must be ready for an empty identifier.
std::string AndroidJavaClassMgr::GetAndroidID() {
    try {
        return JavaCast<std::string>(Call("getAndroidID"));
    } catch (const JavaError&) {
        return "";
    }
}

// The path is kept after the first non-empty reply; an empty one is not kept, so the next call
// asks again.
std::string AndroidJavaClassMgr::GetInternalPath() {
    if (m_InternalPath.empty()) m_InternalPath = JavaCast<std::string>(Call("GetInternalPath", {m_CurrentActivity}));
    return m_InternalPath;
}

// Off Android the fixed text "100" stands in for the free space.
std::string AndroidJavaClassMgr::GetFreeSpace() {
    return OnAndroid() ? JavaCast<std::string>(Call("getInternalFreeSpace")) : "100";
}

// An empty name gives false before any call to Java.
bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) {
    return !packageName.empty() && JavaCast<bool>(Call("isAppInstalled", {packageName}));
}

void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& str) {
    Call("CopyTextToClipboard", {m_CurrentActivity, str});
}

void AndroidJavaClassMgr::InitSelfCrash() {
    Call("InitSelfCrash");
}

void AndroidJavaClassMgr::TestCrash() {
    Call("TestCrash");
}

void AndroidJavaClassMgr::ExitGame() {
    Call("exitGame");
}

void AndroidJavaClassMgr::ReStart() {
    Call("reStart");
}

}  // namespace lantern
