/*
 * Keeps typed values in a map that is loaded from a JSON file once, in the constructor, and
 * written back whole. Setters and deletions only touch the map and mark the state as changed; the
 * save functions look at that state to decide whether to write. The kind of a number survives the
 * trip because JSON text tells 1 from 1.0.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/base/platform_log.h"
#include "engine/io/files.h"

namespace lantern {
namespace {

// Expects a JSON number and picks int or float by how it was written: 1.0 gives a float, 7 an int.
// The parser holds non-negative integers as unsigned, so 3000000000 is compared with the int limit
// 2147483647 there and refused; negative ones reach the last branch.
std::optional<std::variant<int, float>> NumberOf(const nlohmann::json& value) {
    if (value.is_number_float()) {
        const auto number = static_cast<float>(value.get<double>());
        if (std::isfinite(number)) return number;
    } else if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= std::numeric_limits<int>::max()) return static_cast<int>(number);
    } else {
        const auto number = value.get<std::int64_t>();
        if (std::in_range<int>(number)) return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

Preferences& Preferences::Instance() {
    // In a folder of their own, since restoring a backup deletes the files that lie directly in the data folder.
    struct Stored {
        Preferences preferences{App().Setup().dataDir / "preferences" / "preferences.json"};
    };
    return App().Slot<Stored>().preferences;
}

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file)) {
    std::error_code error;
    const auto text = ReadWholeFile(m_File, error);
    if (error == std::errc::no_such_file_or_directory) return;
    // With exceptions off, bad text parses to a discarded value, which is not an object. A file
    // that could not be read is parsed as empty text and so ends in the same branch.
    const auto stored = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!stored.is_object()) {
        PlatformLog::Error("Cannot read " + m_File.string() + ": " + (error ? error.message() : "it is corrupt"));
        return;
    }
    // Values go straight into the map, not through Set, so loading leaves the state at Saved and
    // causes no write.
    for (const auto& item : stored.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        if (value.is_string()) m_Values[key] = value.get<std::string>();
        if (!value.is_number()) continue;
        // A number that its kind cannot hold is not one that was saved, and would not be saved again as it was read.
        if (const auto number = NumberOf(value)) {
            std::visit([&](auto held) { m_Values[key] = held; }, *number);
        } else {
            PlatformLog::Warning("Ignoring the preference " + key + " of " + m_File.string() + ": it is out of range");
        }
    }
}

// This also tries again after an earlier save that failed.
Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = m_Values.find(key);
    const T* value = found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

// The fallback becomes a std::string first, since Get takes the kind it looks for from the type of
// its fallback.
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // A new entry starts as the int 0. Without the isNew test, setting a new key to 0 would look
    // like no change and never be saved. Comparing variants compares the kind too, so the int 1
    // replaces the float 1.0.
    const auto [entry, isNew] = m_Values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    m_State = State::Changed;
}

void Preferences::DeleteKey(std::string_view key) {
    if (m_Values.erase(std::string(key)) > 0) m_State = State::Changed;
}

void Preferences::DeleteAll() {
    // This must come before the clear, which would make the map look empty in every case.
    if (!m_Values.empty()) m_State = State::Changed;
    m_Values.clear();
}

bool Preferences::Save() {
    if (m_State == State::Saved) return true;
    auto stored = nlohmann::json::object();
    for (const auto& entry : m_Values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 in a string is replaced instead of throwing, which matters because the
    // destructor saves too and an exception leaving it would end the program.
    const std::string text = stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::error_code error = WriteFileAtomically(m_File, text, FileAccess::OwnerOnly);
    if (error) PlatformLog::Error("Cannot save " + m_File.string() + ": " + error.message());
    m_State = error ? State::SaveFailed : State::Saved;
    return !error;
}

void Preferences::SaveNewChanges() {
    if (m_State == State::Changed) Save();
}

}  // namespace lantern
