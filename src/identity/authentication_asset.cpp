#include "identity/authentication_asset.h"

#include <algorithm>

#include "core/build_setting.h"
#include "core/http/http_client.h"
#include "core/log.h"
#include "identity/auth_data.h"
#include "identity/real_name_client.h"
#include "sdk/delay_call_action.h"
#include "sdk/settings_resource.h"
#include "sdk/tools.h"

namespace lantern {
namespace {

using AuthenticationCfg::DataItem;
using AuthenticationCfg::RootName;
using namespace Kestrin::Core;

constexpr int kRequestsPerRound = 2;
constexpr float kSecondsBetweenRounds = 3;

struct AssetState {
    std::optional<AuthenticationAsset> config;
};

const DataItem* ChooseSet(const RootName& reply, AuthenticationAsset::GameTag tag) {
    using enum AuthenticationAsset::GameTag;
    switch (tag) {
        case Vesper: return reply.GetByName("vsp");
        case Marlow: return reply.GetByName("mrl");
        case Quenby: return reply.GetByName("qnb");
        case Thistle: return reply.GetByName("hst");
        case 通用: return reply.GetByName("universal");
    }
    return reply.data.empty() ? nullptr : &reply.data.front();
}

void Apply(const std::string& text) {
    const auto reply = JsonUtil::FromJson<RootName>(text);
    if (!reply) return;
    if (K_SDK::Tools::IsDev()) {
        // The names alone, as every set holds a secret key.
        std::string line = "==get_authentication_setting:";
        for (const DataItem& set : reply->data) line += " " + set.name;
        Log::i(line);
    }
    if (const DataItem* set = ChooseSet(*reply, AuthenticationAsset::GetConfig()->netCfg)) {
        Kestrin::Authentication::Authentication::Credentials() = set->credentials;
    }
}

void Fetch(int requestsLeft) {
    const std::string url = IdentitySettings::Setting().settingsUrl + "/api/get_authentication_setting.php";
    HttpClient::Get(url, [requestsLeft](const HttpRet& ret) {
        if (ret.isOk()) return Apply(ret.text());
        if (requestsLeft > 1) return Fetch(requestsLeft - 1);
        DelayCallAction::Instance().DelayStart(kSecondsBetweenRounds,
                                               AuthenticationAsset::OnAfterSceneLoadRuntimeMethod);
    });
}

}  // namespace

AuthenticationAsset* AuthenticationAsset::GetConfig() {
    auto& config = App().Slot<AssetState>().config;
    if (!config) config = K_SDK::LoadSetting<AuthenticationAsset>("AuthenticationAsset");
    if (!config) Log::w("未发现实名认证配置文件");
    return config ? &*config : nullptr;
}

void AuthenticationAsset::OnAfterSceneLoadRuntimeMethod() {
    if (!GetConfig() || AuthData::IsAuthenticationSuc() || !AuthData::GetPi().empty()) return;
    if (BuildSetting::IsOverseas() || IdentitySettings::Setting().settingsUrl.empty()) return;
    Fetch(kRequestsPerRound);
}

const DataItem* RootName::GetByName(std::string_view name) const {
    const auto found = std::ranges::find(data, name, &DataItem::name);
    return found == data.end() ? nullptr : &*found;
}

}  // namespace lantern
