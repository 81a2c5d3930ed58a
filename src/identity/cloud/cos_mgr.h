#pragma once

#include <array>
#include <optional>

#include "core/singleton.h"
#include "core/timers/time_mgr.h"
#include "identity/cloud/cos_args.h"
#include "identity/cloud/cos_result.h"
#include "identity/cloud/store_client.h"

namespace lantern {

// The player's records in the cloud: the identity record, backups of the saves, and crash logs. Before Init an
// operation logs a line and calls nobody back, HeadUser aside.
class CosMgr : public Kestrin::Core::Singleton<CosMgr> {
public:
    enum class CosRegionType { CN, EN };
    enum class CosProjectName { ambrel, quoin, dervo, other };

    // Only the first call does anything. `dataPath` is the folder that a backup packs.
    void Init(CosProjectName projectName, const std::filesystem::path& dataPath, CosRegionType regionType);
    bool isInit() const { return m_CosArgsConfig.has_value(); }
    const std::optional<CosArgsConfig>& cosArgsConfig() const { return m_CosArgsConfig; }

    // These show the loading dialog, and move the archives that CosZipUtil makes and unpacks.
    void HeadData(const std::string& unionID, CosHeadRet::Callback headAction);
    void GetData(const std::string& unionID, CosRet::Callback getAction);
    void PutData(const std::string& unionID, CosRet::Callback putAction);
    void PutLogData(const std::string& unionID, CosRet::Callback putAction);

    // These show nothing. The first two use the main bucket, whatever Init chose.
    void PutUser();
    void GetUser(CosRet::Callback getAction);
    void HeadUser(CosHeadRet::Callback headAction);

    // A client with the region and the credential of this one operation, so that others may overlap it.
    static StoreClient GetStoreClient(const CosArgs& args);

    // However an operation ends, the loading dialog is gone 20 seconds after its start.
    void AddTimerHideLoading();
    void RemoveHideLoading();

private:
    bool RequireInit() const;
    CosArgs ProjectArgs(CosArgs::Type type, const std::string& unionID) const;

    template <class Result>
    void RunWithDialog(void (*operation)(CosArgs, std::function<void(const Result&)>), CosArgs::Type type,
                       const std::string& unionID, std::function<void(const Result&)> action);

    std::optional<CosArgsConfig> m_CosArgsConfig;
    Kestrin::Core::TimeTaskPtr m_LoadingGuard;
};

constexpr auto EnumNames(CosMgr::CosProjectName) {
    return std::array{"ambrel", "quoin", "dervo", "other"};
}

}  // namespace lantern
