#include "identity/cloud/cos_time.h"

#include "core/helpers/text.h"
#include "core/http/http_client.h"
#include "core/log.h"
#include "core/storage/json_util.h"
#include "engine/base/time.h"
#include "identity/cloud/cos_args.h"
#include "identity/cloud/cos_feedback.h"

namespace lantern {
namespace {

constexpr std::size_t kDigitsOfSeconds = 10;
constexpr double kStaleSeconds = 10;

}  // namespace

void CosTime::GetTime(const std::string& region, Callback callBackTime) {
    const auto request = std::make_shared<CosTime>();
    request->m_Region = region;
    request->m_CallBackTime = std::move(callBackTime);
    request->StartRound();
}

int CosTime::Google_Parse(const std::string& text) {
    if (text.size() < kDigitsOfSeconds) return 0;
    return TryParseWhole<int>(text.substr(0, kDigitsOfSeconds)).value_or(0);
}

int CosTime::Kestrin_Parse(const std::string& text) {
    const auto reply = Kestrin::Core::JsonUtil::TryParse(text);
    const auto time = reply.find("time");
    if (time == reply.end()) return 0;
    return Google_Parse(time->is_string() ? time->get<std::string>() : time->dump());
}

void CosTime::StartRound() {
    m_StartTime = Time::SinceStartup();
    m_ReqCount = 0;
    const CloudSettings& settings = CloudSettings::Setting();
    const bool isHongKong = m_Region == CosConst::kHongKongRegion;
    if (isHongKong) Ask(settings.publicTimeUrl + "/play/log/timestamp", Google_Parse);
    Ask((isHongKong ? settings.hongKongTimeUrl : settings.timeUrl) + "/time_json.php", Kestrin_Parse);
}

void CosTime::Ask(const std::string& url, int (*parse)(const std::string&)) {
    using namespace Kestrin::Core;
    ++m_ReqCount;
    HttpClient::Get(url, [self = shared_from_this(), round = m_ReTryCount, parse](const HttpRet& ret) {
        // What is left of a round that was given up is staler still.
        if (self->m_CallBackTime && self->m_ReTryCount == round)
            self->OnAnswer(ret.isOk() ? parse(ret.text()) : 0, ret.msg);
    });
}

void CosTime::OnAnswer(int time, const std::string& error) {
    --m_ReqCount;
    if (time > 0) {
        if (Time::SinceStartup() - m_StartTime >= kStaleSeconds && --m_ReTryCount >= 1) return StartRound();
    } else {
        if (m_ReqCount > 0) return;
        Log::e("CosToken", "No time source answered: " + error);
        CosAnalytics::CosExc("CosTimeError", error);
    }
    std::exchange(m_CallBackTime, nullptr)(time);
}

}  // namespace lantern
