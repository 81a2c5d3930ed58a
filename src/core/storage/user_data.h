#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern::Kestrin::Core {

// The player's identity and total play time. Its file is readable by the owner only.
class UserData {
public:
    // The one shared record, read on first use or on `reload`. The reference holds for the whole run.
    static UserData& GetData(bool reload = false);
    // What the file holds, in the plain or the encrypted form; nothing when it is missing or unreadable.
    static std::optional<UserData> ParseData();
    static std::optional<UserData> Parse(std::string text);
    static std::string FilePath();

    // Nothing for empty text; throws as Aes does.
    static std::optional<std::string> AesDecrypt_ECB(std::string_view str, std::string_view key);
    static std::optional<std::string> AesEncrypt_ECB(std::string_view str, std::string_view key);

    void Save() const;
    void SetTkId(std::optional<std::string> value);
    void SetIDName(std::optional<std::string> value);
    void SetIDNumber(std::optional<std::string> value);
    void AddTotalTime(int num);

    bool operator==(const UserData&) const = default;

    static void JsonFields(auto& self, auto field) {
        field("tkId", self.tkId);
        field("idName", self.idName);
        field("idNumber", self.idNumber);
        field("authID", self.authID);
        field("gameTotalTime", self.gameTotalTime);
    }

    std::optional<std::string> tkId;  // The cloud user id.
    std::optional<std::string> idName;
    std::optional<std::string> idNumber;
    std::optional<std::string> authID;
    int gameTotalTime = 0;  // Seconds.
};

}  // namespace lantern::Kestrin::Core
