/*
 * Shows and hides the progress dialog through the bridge of the platform that the device reports.
 */
#include "sdk/native/native_loading_dialog.h"

#include "core/log.h"
#include "platform/device.h"
#include "sdk/native/android_java_class_mgr.h"
#include "sdk/native/device_info_ios.h"

namespace lantern::NativeLoadingDialog {

void ShowLoading(const std::string& title, const std::string& msg) {
    Log::i("===========ShowLoading===============");
    // Only iOS is singled out; every other platform goes to AndroidJavaClassMgr, which does
    // nothing off Android. HideLoading must choose the same way.
    if (Device::Instance().platform == RuntimePlatform::IOS) return DeviceInfo_IOS::showLoading(title, msg);
    AndroidJavaClassMgr::Instance().ShowLoading(title, msg);
}

void HideLoading() {
    Log::i("===========HideLoading===============");
    if (Device::Instance().platform == RuntimePlatform::IOS) return DeviceInfo_IOS::hideLoading();
    AndroidJavaClassMgr::Instance().HideLoading();
}

}  // namespace lantern::NativeLoadingDialog
