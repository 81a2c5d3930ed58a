/*
 * Passes calls to static methods of one Java class, and does nothing on other platforms.
 */
#include "sdk/ads/ad_android.h"

#include "core/log.h"
#include "platform/device.h"
#include "sdk/platform_flags.h"

namespace lantern::K_SDK {

AdAndroid* AdAndroid::Init(const std::string& jsonConfig, const std::string& androidJavaClass) {
    m_JavaClass = androidJavaClass;
    if (!Platform::IsRuntimeAndroid()) return nullptr;
    try {
        Call("init", {jsonConfig});
    } catch (const JavaError& error) {
        // A failed init is logged only: the object is still returned, so a non-null result does
        // not prove that the network started.
        Log::e(m_JavaClass, error.what());
    }
    return this;
}

JavaValue AdAndroid::Call(const std::string& method, const JavaArguments& arguments) const {
    // Keeps the Java bridge untouched off Android, where the caller gets an empty value.
    if (!Platform::IsRuntimeAndroid()) return {};
    return Device::Instance().java->CallStatic(m_JavaClass, method, arguments);
}

}  // namespace lantern::K_SDK
