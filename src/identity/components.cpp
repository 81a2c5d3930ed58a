#include "identity/components.h"

#include "engine/scene/component_registry.h"
#include "identity/popups/consent.h"
#include "identity/popups/minors.h"
#include "identity/popups/root.h"
#include "identity/popups/verification.h"
#include "identity/tap_tap.h"

namespace lantern {

void RegisterIdentity(ComponentRegistry& registry) {
    registry.Add<AuthenticationRoot>("AuthenticationRoot");
    registry.Add<AuthenticationToast>("AuthenticationToast");
    registry.Add<NonageChecker>("NonageChecker");
    registry.Add<NonageRequest>("NonageRequest");
    registry.Add<Pop_AgeTip>("Pop_AgeTip");
    registry.Add<Pop_AlreadyRegister>("Pop_AlreadyRegister");
    registry.Add<Pop_Authentication>("Pop_Authentication");
    registry.Add<Pop_NonageTip>("Pop_NonageTip");
    registry.Add<Pop_PermissionsRequest>("Pop_PermissionsRequest");
    registry.Add<Sol_PermissionCell>("Sol_PermissionCell");
    registry.Add<TapTap>("TapTap");
    registry.Add<UserPermissionRequest>("UserPermissionRequest");
}

}  // namespace lantern
