// The engine's stored preferences, as an application reads them from its data folder, and a change saved over them.
//
// The input is the file. Beyond not crashing, whatever was read must read the same after the change is saved and the
// application starts again.

#include "engine/io/preferences.h"

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "fuzz_app.h"

namespace lantern {
namespace {

// Each key that the file names, with what each kind of getter gives for it.
using Reading = std::map<std::string, std::tuple<bool, int, float, std::string>>;

Reading Read(const std::vector<std::string>& keys) {
    Preferences& preferences = Preferences::Instance();
    Reading reading;
    for (const std::string& key : keys) {
        reading[key] = {preferences.HasKey(key), preferences.GetInt(key, -7), preferences.GetFloat(key, -7),
                        preferences.GetString(key, "fallback")};
    }
    return reading;
}

std::vector<std::string> KeysOf(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> keys{"FuzzKey"};
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) keys.push_back(key);
    }
    return keys;
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    auto app = fuzz::StartApp({.files = {{"preferences/preferences.json", file}}});
    const auto keys = KeysOf(file);

    auto before = Read(keys);
    Preferences::Instance().SetString("FuzzKey", "changed");
    before["FuzzKey"] = {true, -7, -7, "changed"};
    app.reset();

    app = fuzz::StartApp({.restart = true});
    if (Read(keys) != before) fuzz::Fault("the preferences read otherwise once saved");
    return 0;
}
