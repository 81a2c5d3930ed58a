#include "identity/cloud/cos_feedback.h"

#include "sdk/analytics/analytics_ga.h"
#include "sdk/native/native_loading_dialog.h"

namespace lantern {

void CosTips::ShowLoading(const std::string& step, bool show) {
    if (show) NativeLoadingDialog::ShowLoading("", step + ".连接服务器");
}

void CosTips::HideLoading() {
    NativeLoadingDialog::HideLoading();
}

void CosAnalytics::CosExc(const std::string& key, const std::string& value) {
    if (!value.empty()) AnalyticsGA::OnEvent("cos_exc", AnalyticsParameters{{key, value}});
}

}  // namespace lantern
