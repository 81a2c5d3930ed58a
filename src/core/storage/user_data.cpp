#include "core/storage/user_data.h"

#include <algorithm>
#include <limits>

#include "core/build_setting.h"
#include "core/crypto/aes.h"
#include "core/storage/file_util.h"
#include "core/storage/json_util.h"
#include "core/storage/text_file.h"
#include "engine/application.h"

namespace lantern::Kestrin::Core {
namespace {

struct UserDataState {
    std::optional<UserData> userData;
};

}  // namespace

UserData& UserData::GetData(bool reload) {
    std::optional<UserData>& cached = App().Slot<UserDataState>().userData;
    if (!cached || reload) cached = ParseData().value_or(UserData());
    return *cached;
}

std::optional<UserData> UserData::ParseData() {
    return Parse(FileUtil::ReadFileByPath(FilePath()));
}

std::optional<UserData> UserData::Parse(std::string text) {
    if (text.empty()) return std::nullopt;
    if (!text.starts_with('{')) {
        try {
            text = *AesDecrypt_ECB(text, BuildSetting::IdentityFileKey());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return JsonUtil::FromJson<UserData>(text);
}

std::string UserData::FilePath() {
    return text_file::InDataFolder("kestrin/kestrin.data");
}

std::optional<std::string> UserData::AesDecrypt_ECB(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return Aes::Decrypt(str, key, CipherMode::ECB);
}

std::optional<std::string> UserData::AesEncrypt_ECB(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return Aes::Encrypt(str, key, CipherMode::ECB);
}

void UserData::Save() const {
    FileUtil::WriteFileByPath(FilePath(), JsonUtil::ToJson(*this), FileAccess::OwnerOnly);
}

void UserData::SetTkId(std::optional<std::string> value) {
    tkId = std::move(value);
    Save();
}

void UserData::SetIDName(std::optional<std::string> value) {
    idName = std::move(value);
    Save();
}

void UserData::SetIDNumber(std::optional<std::string> value) {
    idNumber = std::move(value);
    Save();
}

void UserData::AddTotalTime(int num) {
    if (num <= 0) return;
    gameTotalTime = std::min(gameTotalTime, std::numeric_limits<int>::max() - num) + num;
    Save();
}

}  // namespace lantern::Kestrin::Core
