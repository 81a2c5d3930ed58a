#pragma once

#include <string>

#include "engine/scene/node.h"

// Leads a player through consent, real-name verification and the minors' check. The boot does not start it; a caller
// that wants it goes, on the main thread and before KSDK::Init:
//
//     CosMgr::Instance().Init(project, dataFolder / "kestrin", region);
//     Authentication_Flow::Init(nullptr, true, tapTapClientId);
//     Authentication_Flow::ShowPrivacyPop(Authentication_Flow::CheckIsAuthentication);
namespace lantern::Authentication_Flow {

bool isAuth();
bool isNonage();  // true too for a player with no valid identity number

// Without `rootTrans` the module makes a canvas of its own for its pop-ups.
void Init(Node* rootTrans = nullptr, bool isReqPermissions = false, const std::string& taptapClientID = {});
bool CheckInit();

void ShowPrivacyPop(Action endCall);
// Verification, by a shortcut where the build or the device has one, and then the minors' check.
void ShowAuthenticationPop(Action endCall, bool showQuickService = true);
// Verification with no shortcut but the identity record, and then CheckIsNonage.
void CheckIsAuthentication();
// Marks the player verified, starts the SDK layer and runs the minors' check.
void CheckIsNonage();

// Whether this is an overseas build. If so, it also stores consent and the placeholder identity.
bool IsEn();

void OpenAgeTip(const std::string& str = {});
// A toast, once the module is initialised.
void ShowMsg(const std::string& msg);

// The parent of every pop-up, made or shown again as need be.
Node& RootTransform();
// Hides the root; only `isRemove` destroys it.
void DestroyRoot(bool isRemove);

}  // namespace lantern::Authentication_Flow
