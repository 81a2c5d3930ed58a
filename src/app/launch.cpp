/*
 * Builds a running game in a fixed order: the application, the component types, the desktop
 * device, the caller's own preparation and last the boot scene with its hooks.
 */
#include "app/launch.h"

#include <stdexcept>

#include "app/components.h"
#include "core/log.h"
#include "devtools/panel/develope_manager.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "identity/authentication_asset.h"
#include "platform/desktop/desktop_device.h"
#include "sdk/ads/live/max_ad_sdk.h"
#include "sdk/clock/get_server_time.h"

namespace lantern {
namespace {

LoadHooks GameLoadHooks() {
    return {.beforeScene = {Log::Init},
            .afterScene = {K_SDK::GetServerTime::DataStandardTime, K_SDK::MaxAdSDKRegister::Register,
                           Kestrin::Develope::DevelopeManager::InitAuto,
                           AuthenticationAsset::OnAfterSceneLoadRuntimeMethod}};
}

}  // namespace

std::unique_ptr<Application> Launch(ApplicationSetup setup, const Action& prepare) {
    auto application = std::make_unique<Application>(std::move(setup));
    RegisterAllComponents(ComponentRegistry::Instance());
    InstallDesktopDevice();
    // Comes after the desktop device, so that whatever the caller installs here has the last word.
    if (prepare) prepare();

    const TemplatePtr scene = FindAsset<Template>("Boot");
    // The setup has been moved from by now, so the folder is read back from the application.
    if (!scene) throw std::runtime_error("The game's content is not in " + application->Setup().contentDir.string());
    Scene::Instance().Load(*scene, GameLoadHooks());
    return application;
}

}  // namespace lantern
