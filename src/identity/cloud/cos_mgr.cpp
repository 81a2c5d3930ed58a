#include "identity/cloud/cos_mgr.h"

#include "core/log.h"
#include "core/storage/user_data.h"
#include "engine/base/enum_names.h"
#include "identity/cloud/cos_feedback.h"
#include "identity/cloud/cos_transfers.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

using Kestrin::Core::TimeMgr;

constexpr float kMostLoadingSeconds = 20;

CosArgs IdentityRecordArgs() {
    const std::filesystem::path file = Kestrin::Core::UserData::FilePath();
    return {.type = CosArgs::Type::User,
            .unionID = K_SDK::Tools::GetTkID(),
            .showLoading = false,
            .savePathDir = file.parent_path(),
            .savedFileName = file.filename(),
            .updateFilePath = file};
}

}  // namespace

void CosMgr::Init(CosProjectName projectName, const std::filesystem::path& dataPath, CosRegionType regionType) {
    if (isInit()) return;
    const CloudSettings& settings = CloudSettings::Setting();
    const bool isHongKong = regionType == CosRegionType::EN;
    const CloudSettings::Site& mainland = projectName == CosProjectName::ambrel ? settings.ambrel : settings.main;
    const CloudSettings::Site& site = isHongKong ? settings.ambrelHongKong : mainland;
    m_CosArgsConfig = {.region = isHongKong ? CosConst::kHongKongRegion : CosConst::kMainlandRegion,
                       .bucket = site.bucket,
                       .url = site.CredentialAddress(),
                       .projectName = EnumName(projectName),
                       .dataPath = dataPath};
}

template <class Result>
void CosMgr::RunWithDialog(void (*operation)(CosArgs, std::function<void(const Result&)>), CosArgs::Type type,
                           const std::string& unionID, std::function<void(const Result&)> action) {
    if (!RequireInit()) return;
    AddTimerHideLoading();
    operation(ProjectArgs(type, unionID), [this, action = std::move(action)](const Result& result) {
        RemoveHideLoading();
        if (action) action(result);
    });
}

void CosMgr::HeadData(const std::string& unionID, CosHeadRet::Callback headAction) {
    RunWithDialog(CosHeadData::Head, CosArgs::Type::Data, unionID, std::move(headAction));
}

void CosMgr::GetData(const std::string& unionID, CosRet::Callback getAction) {
    RunWithDialog(CosGetData::GetData, CosArgs::Type::Data, unionID, std::move(getAction));
}

void CosMgr::PutData(const std::string& unionID, CosRet::Callback putAction) {
    RunWithDialog(CosPutData::PutObject, CosArgs::Type::Data, unionID, std::move(putAction));
}

void CosMgr::PutLogData(const std::string& unionID, CosRet::Callback putAction) {
    RunWithDialog(CosPutData::PutObject, CosArgs::Type::CrashLog, unionID, std::move(putAction));
}

void CosMgr::PutUser() {
    if (RequireInit()) CosPutData::PutObject(IdentityRecordArgs(), nullptr);
}

void CosMgr::GetUser(CosRet::Callback getAction) {
    if (!RequireInit()) return;
    CosArgs args = IdentityRecordArgs();
    Log::i("====TkID:" + args.unionID);
    CosGetData::GetData(std::move(args), std::move(getAction));
}

void CosMgr::HeadUser(CosHeadRet::Callback headAction) {
    if (!RequireInit()) {
        if (headAction) headAction({-1, -1});
        return;
    }
    CosArgs args = ProjectArgs(CosArgs::Type::User, K_SDK::Tools::GetTkID());
    args.showLoading = false;
    CosHeadData::Head(std::move(args), std::move(headAction));
}

StoreClient CosMgr::GetStoreClient(const CosArgs& args) {
    return StoreClient({.endpoint = CloudSettings::Setting().storeEndpoint,
                        .region = args.region,
                        .secretId = args.secretid,
                        .secretKey = args.secretkey,
                        .token = args.token,
                        .timeoutSeconds = CloudSettings::Setting().storeTimeoutSeconds});
}

void CosMgr::AddTimerHideLoading() {
    TimeMgr::Instance()->RemoveTask(m_LoadingGuard);
    m_LoadingGuard = TimeMgr::Instance()->AddTask(kMostLoadingSeconds, false, [this] { RemoveHideLoading(); });
}

void CosMgr::RemoveHideLoading() {
    CosTips::Instance().HideLoading();
    TimeMgr::Instance()->RemoveTask(std::exchange(m_LoadingGuard, nullptr));
}

bool CosMgr::RequireInit() const {
    if (!isInit()) Log::w("Cos 还未 初始化!");
    return isInit();
}

CosArgs CosMgr::ProjectArgs(CosArgs::Type type, const std::string& unionID) const {
    const CosArgsConfig& config = *m_CosArgsConfig;
    return {.type = type, .unionID = unionID, .region = config.region, .bucket = config.bucket, .url = config.url};
}

}  // namespace lantern
