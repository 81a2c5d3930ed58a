#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "platform/java_bridge.h"

namespace lantern {

// Every call that the game makes to the device's Java helper. Off Android a command does nothing and a query gives a
// fixed default. A JavaError reaches the caller, except from GetAndroidID.
class AndroidJavaClassMgr : public Kestrin::Core::Singleton<AndroidJavaClassMgr> {
public:
    void OnSingletonInit() override;

    std::optional<JavaObject> GetCurrentActivity() const;
    std::optional<JavaObject> GetCurApplication() const;
    std::string GetPackageName() const;
    std::string GetPackageName2();
    std::string GetAppVer();
    std::string GetAppVersionCode();
    bool IsDev() const;

    void ShowLoading(const std::string& title, const std::string& msg);
    void HideLoading();
    void ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                   const std::string& sTwoBtn);
    // `sProtocol` is a JSON object of link texts and their addresses.
    void ShowPrivacy(const std::string& sTitle, const std::string& sContent, const std::string& sProtocol,
                     const std::string& sBtnText);
    void ShowPrivacyWeb(const std::string& sUrl);

    bool IsMessageNotificationServiceOpen();
    void OpenNotification();
    void RequestPermissions(const std::string& permissions);
    std::string GetPermisions();

    std::string GetUUID();
    std::string GetIMEI();
    std::string GetAndroidID();
    std::string GetInternalPath();
    std::string GetFreeSpace();
    bool isAppInstalled(const std::string& packageName);
    void CopyTextToClipboard(const std::string& str);

    void InitSelfCrash();
    void TestCrash();
    void ExitGame();
    void ReStart();

private:
    // On the helper; null off Android.
    JavaValue Call(const std::string& method, const JavaArguments& arguments = {});

    JavaObject m_CurrentActivity;
    std::optional<JavaObject> m_AppUtils;
    std::string m_InternalPath;
};

}  // namespace lantern
