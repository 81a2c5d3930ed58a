#include "devtools/harnesses/cos_test.h"

#include "core/log.h"
#include "devtools/harnesses/harness_settings.h"
#include "engine/application_setup.h"
#include "identity/cloud/cos_mgr.h"
#include "identity/cloud/cos_zip_util.h"

namespace lantern {
namespace {

const std::string& TestUser() {
    return HarnessSettings::Setting().cloudUserId;
}

void LogUpload(const CosRet& ret) {
    Log::i(ret.IsSuc() ? "存档上传成功" : "存档上传失败");
}

}  // namespace

void CosTest::Start() {
    CosMgr::Instance().Init(CosMgr::CosProjectName::ambrel, App().Setup().dataDir / "kestrin",
                            CosMgr::CosRegionType::CN);
}

void CosTest::Btn_HeadData() {
    CosMgr::Instance().HeadData(TestUser(),
                                [](const CosHeadRet& ret) { Log::i(ret.IsSuc() ? "有云存档" : "没有云存档"); });
}

void CosTest::Btn_PutData() {
    CosMgr::Instance().PutData(TestUser(), LogUpload);
}

void CosTest::Btn_PutLog() {
    CosMgr::Instance().PutLogData(TestUser(), LogUpload);
}

void CosTest::Btn_GetData() {
    CosMgr::Instance().GetData(TestUser(), [](const CosRet& ret) {
        if (!ret.IsSuc()) return Log::i("存档下载失败");
        Log::i("存档下载成功");
        CosZipUtil::UnZipData([](bool restored) { Log::i(restored ? "成功" : "失败"); }, true);
    });
}

}  // namespace lantern
