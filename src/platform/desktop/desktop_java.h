#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/base/ref.h"
#include "platform/java_bridge.h"

namespace lantern {

class DesktopSystem;
class DeviceDialog;

// The Java side of a computer: the player class, its activity and the maker's helper. Any other class is missing.
class DesktopJava : public JavaBridge {
public:
    explicit DesktopJava(std::shared_ptr<DesktopSystem> system);

    JavaObject New(const std::string& className) override;
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArguments& arguments) override;
    JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments) override;

private:
    // A call's arguments without the activity, which a computer has no use for.
    using Texts = std::vector<std::string>;

    void AddQueries();
    void AddCommands();
    void ShowAlert(const Texts& texts);
    void ShowPrivacyDialog(const Texts& texts);
    void TestCrash() const;

    std::shared_ptr<DesktopSystem> m_System;
    std::map<std::string, std::function<JavaValue()>> m_Queries;
    std::map<std::string, std::function<void(const Texts&)>> m_Commands;
    Ref<DeviceDialog> m_Alert;
    Ref<DeviceDialog> m_Progress;
    bool m_HandlesCrashes = false;
};

}  // namespace lantern
