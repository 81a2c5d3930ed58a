#pragma once

#include <functional>
#include <string>

#include "core/component_singleton.h"
#include "engine/base/platform_log.h"

namespace lantern::Kestrin::Develope {

// Draws the debug panel, which Escape opens in a developer build, and sets the time scale from the keyboard in any.
class DevelopeManager : public Core::ComponentSingleton<DevelopeManager> {
public:
    static constexpr Core::ComponentSingletonAttribute kPlacement{"[MonoSingelton]/[DeveloperManager]"};

    // Load hook, after the scene.
    static void InitAuto();

    // Hears every error of a developer build, marked up in red.
    static std::function<void(const std::string&)>& OnLogCallback();

    void InitIfNeed();
    void Init();
    void LogCallback(const std::string& condition, const std::string& stackTrace, LogLevel type);

    void Toggle();
    void Open();
    void Close();

    void Update() override;
    void OnGUI() override;

private:
    bool m_Inited = false;
};

}  // namespace lantern::Kestrin::Develope
