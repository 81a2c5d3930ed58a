#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace lantern {

// Small values that last from one run to the next, in a file only its owner may read. A key holds one value of one
// kind; asking for another kind gives the fallback. The application saves at the end of any frame that changed one.
class Preferences {
public:
    // The running application's. Main thread only.
    static Preferences& Instance();

    // A missing file is an empty store; a corrupt one is too, after an error line.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    bool HasKey(std::string_view key) const { return m_Values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes whatever is not on disk yet. False, after an error line, when that fails.
    bool Save();
    // The same, except that a write that failed is not tried again until something else changes.
    void SaveNewChanges();

private:
    using Value = std::variant<int, float, std::string>;
    enum class State { Saved, Changed, SaveFailed };

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_File;
    std::map<std::string, Value, std::less<>> m_Values;
    State m_State = State::Saved;
};

}  // namespace lantern
