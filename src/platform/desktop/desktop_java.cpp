#include "platform/desktop/desktop_java.h"

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/scene/scene.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/device_dialog.h"

namespace lantern {
namespace {

constexpr const char* kActivityClass = "com.kestrin.engine.Activity";
constexpr const char* kApplicationClass = "com.kestrin.engine.Application";
constexpr const char* kSdkObject = "K_SDK";
constexpr std::uintmax_t kBytesPerMegabyte = 1 << 20;

[[noreturn]] void ThrowMissing(const std::string& className, const std::string& member) {
    throw JavaError("This device has no " + className + "." + member);
}

std::string FreeMegabytes() {
    std::error_code error;
    const auto space = std::filesystem::space(App().Setup().dataDir, error);
    return std::to_string(error ? 0 : space.available / kBytesPerMegabyte);
}

void Replace(Ref<DeviceDialog>& shown, DeviceDialog* next) {
    if (shown) shown->Dismiss();
    shown = next;
}

void CopyToClipboard(const std::string& text) {
    const auto& copy = DesktopHost::Instance().copyToClipboard;
    if (!copy) return LogInPlaceOfDevice("Copy " + std::to_string(text.size()) + " bytes to the clipboard");
    copy(text);
}

}  // namespace

DesktopJava::DesktopJava(std::shared_ptr<DesktopSystem> system) : m_System(std::move(system)) {
    AddQueries();
    AddCommands();
}

void DesktopJava::AddQueries() {
    m_Queries = {
        {"packageName", [] { return DesktopSetting::Load().packageName; }},
        {"appVer", [] { return std::string(LANTERN_VERSION); }},
        {"versionCode", [] { return LANTERN_VERSION_CODE; }},
        {"getPermisions", [] { return DesktopSetting::Load().permissions; }},
        {"IsNotificationOpen", [] { return true; }},
        {"GetUUID", DesktopSystem::DeviceId},
        {"getAndroidID", DesktopSystem::DeviceId},
        {"getIMEI", [] { return std::string(); }},
        {"GetInternalPath", [] { return (App().Setup().dataDir / "internal").string(); }},
        {"getInternalFreeSpace", FreeMegabytes},
        {"isAppInstalled", [] { return false; }},
    };
}

void DesktopJava::AddCommands() {
    m_Commands = {
        {"ShowAlert", [this](const Texts& texts) { ShowAlert(texts); }},
        {"ShowPrivacyDialog", [this](const Texts& texts) { ShowPrivacyDialog(texts); }},
        {"showProgressDialog",
         [this](const Texts& texts) { Replace(m_Progress, DeviceDialog::Open("Device_Progress", texts)); }},
        {"hideProgressDialog", [this](const Texts&) { Replace(m_Progress, nullptr); }},
        {"ShowWeb", [this](const Texts& texts) { m_System->OpenURL(texts.at(0)); }},
        {"requestPermissions", [this](const Texts& texts) { m_System->Grant(texts.at(0)); }},
        {"CopyTextToClipboard", [](const Texts& texts) { CopyToClipboard(texts.at(0)); }},
        {"OpenNotificationSetting", [](const Texts&) { LogInPlaceOfDevice("Open the notification settings"); }},
        {"InitSelfCrash", [this](const Texts&) { m_HandlesCrashes = true; }},
        {"TestCrash", [this](const Texts&) { TestCrash(); }},
        {"exitGame", [](const Texts&) { App().Quit(); }},
        {"reStart", [](const Texts&) { App().Restart(); }},
    };
}

JavaObject DesktopJava::New(const std::string& className) {
    if (className != kJavaHelperClass) ThrowMissing(className, "<init>");
    return {className};
}

JavaValue DesktopJava::GetStatic(const std::string& className, const std::string& field) {
    if (className != kJavaPlayerClass || field != "currentActivity") ThrowMissing(className, field);
    return JavaObject{kActivityClass};
}

JavaValue DesktopJava::CallStatic(const std::string& className, const std::string& method, const JavaArguments&) {
    if (className == kJavaTapTapClass) {
        LogInPlaceOfDevice("TapTap is not installed, so nothing answers " + method);
        return {};
    }
    if (className != kJavaHelperClass || method != "getCurApplication") ThrowMissing(className, method);
    return JavaObject{kApplicationClass};
}

JavaValue DesktopJava::Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments) {
    if (object.className == kActivityClass && method == "getPackageName") return m_Queries.at("packageName")();
    if (object.className != kJavaHelperClass) ThrowMissing(object.className, method);
    if (m_Queries.contains(method)) return m_Queries.at(method)();
    if (!m_Commands.contains(method)) ThrowMissing(object.className, method);

    Texts texts;
    for (const JavaValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) texts.push_back(*text);
    }
    m_Commands.at(method)(texts);
    return {};
}

void DesktopJava::ShowAlert(const Texts& texts) {
    LogInPlaceOfDevice("Alert: " + texts.at(0) + ": " + texts.at(1));
    Replace(m_Alert, DeviceDialog::Open("Device_Alert", texts, [](int button) {
                Scene::Instance().SendMessage(kSdkObject, "AlertCallBack", std::to_string(button));
            }));
}

void DesktopJava::ShowPrivacyDialog(const Texts& texts) {
    Texts shown{texts.at(0), texts.at(1), texts.at(3)};
    Texts addresses;
    const auto links = nlohmann::ordered_json::parse(texts.at(2), nullptr, false);
    if (links.is_object()) {
        for (const auto& [label, address] : links.items()) {
            shown.push_back(label);
            addresses.push_back(address.is_string() ? address.get<std::string>() : "");
        }
    } else if (!texts[2].empty()) {
        shown[1] += "\n\n" + texts[2];
    }

    // The button answers 0, and the links count from 1.
    DeviceDialog::Open("Device_Privacy", shown, [system = m_System, addresses](int answer) {
        if (answer > 0) return system->OpenURL(addresses.at(answer - 1));
        Scene::Instance().SendMessage(kSdkObject, "PrivacyCall");
    });
}

void DesktopJava::TestCrash() const {
    LogInPlaceOfDevice(m_HandlesCrashes ? "The crash handler caught a test crash" : "A test crash found no handler");
    App().Quit(EXIT_FAILURE);
}

}  // namespace lantern
