/*
 * Lets game code call the attribution operations while nothing is sent. Each operation is a
 * constant function object of type IgnoredEvent, so a call looks like one to a static function and
 * compiles with whatever arguments it has. The two Init functions are the only ones that reach
 * other code, and they just hand the AnalyzeAsset settings to a check. No state is kept here, so
 * the operations do not depend on Init having run.
 */
#pragma once

#include "sdk/analytics/analytics_assets.h"

// The adapters of the two attribution services, neither of which this build carries. Starting one only checks that
// its ids are not set.
namespace lantern {

// An event operation that takes whatever it is given and reports nothing.
struct IgnoredEvent {
    // Takes its arguments by const reference, so they are not copied, but the caller still
    // evaluates them. It must be const because the objects below are constexpr, and as it returns
    // void a caller cannot use a result.
    void operator()(const auto&...) const {}
};

struct GDTActionTrackAdapter {
    static void Init() { AnalyzeAsset::CheckGDTAction(AnalyzeAsset::GetConfig()); }

    static constexpr IgnoredEvent initGDTAction{};
    static constexpr IgnoredEvent registerEventByMethod{};
    static constexpr IgnoredEvent loginEventByMethod{};
    static constexpr IgnoredEvent reportBindSocialAccountEventByMethod{};
    static constexpr IgnoredEvent reportFinishQuestActionWithQuestID{};
    static constexpr IgnoredEvent reportCreateRoleActionWithRole{};
    static constexpr IgnoredEvent reportUpgradeLevelActionWithLevel{};
    static constexpr IgnoredEvent reportViewContentActionWithContentType{};
    static constexpr IgnoredEvent reportAddingToCartActionWithContentType{};
    static constexpr IgnoredEvent reportCheckoutActionWithContentType{};
    static constexpr IgnoredEvent reportPurchaseActionWithContentType{};
    static constexpr IgnoredEvent reportAddPaymentChannelActionWithChannel{};
    static constexpr IgnoredEvent reportRateActionWithRate{};
    static constexpr IgnoredEvent reportShareActionWithChannel{};
};

// Has no Init, so this set never runs the settings check.
struct GDTActionTrackAdapterIOS {
    static constexpr IgnoredEvent p_gdt_initGDTAction{};
    static constexpr IgnoredEvent p_gdt_registerEventByMethod{};
    static constexpr IgnoredEvent p_gdt_loginEventByMethod{};
    static constexpr IgnoredEvent p_gdt_reportBindSocialAccountEventByMethod{};
    static constexpr IgnoredEvent p_gdt_reportFinishQuestActionWithQuestID{};
    static constexpr IgnoredEvent p_gdt_reportCreateRoleActionWithRole{};
    static constexpr IgnoredEvent p_gdt_reportUpgradeLevelActionWithLevel{};
    static constexpr IgnoredEvent p_gdt_reportViewContentActionWithContentType{};
    static constexpr IgnoredEvent p_gdt_reportAddingToCartActionWithContentType{};
    static constexpr IgnoredEvent p_gdt_reportCheckoutActionWithContentType{};
    static constexpr IgnoredEvent p_gdt_reportPurchaseActionWithContentType{};
    static constexpr IgnoredEvent p_gdt_reportAddPaymentChannelActionWithChannel{};
    static constexpr IgnoredEvent p_gdt_reportRateActionWithRate{};
    static constexpr IgnoredEvent p_gdt_reportShareActionWithChannel{};
};

struct BDTrackAdapterIOS {
    static constexpr IgnoredEvent InitBDTrack{};
    static constexpr IgnoredEvent registerEvent{};
    static constexpr IgnoredEvent loginEventByMethod{};
    static constexpr IgnoredEvent updateLevelEventWithLevel{};
    static constexpr IgnoredEvent questEventWithQuestID{};
    static constexpr IgnoredEvent checkoutEvent{};
    static constexpr IgnoredEvent purchaseEvent{};
    static constexpr IgnoredEvent EventV3{};
};

// Inherits the operations as static members, so BDTrackAdapter::purchaseEvent is the very object
// of the base. An operation added to the base appears in both.
struct BDTrackAdapter : BDTrackAdapterIOS {
    static void Init() { AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig()); }
};

}  // namespace lantern
