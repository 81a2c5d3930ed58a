/*
 * Serves assets from one bundle file, with a layer of replacement texts in front of it. The
 * application holds the state in a slot, and each function here reaches it through that slot. Text
 * look-ups ask the replacements first, while other kinds go to the bundle.
 */
#include "engine/io/resources.h"

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/bundle_file.h"
#include "engine/io/text_asset.h"

namespace lantern::Resources {
namespace {

// An application may have no content at all, as in most tests.
std::shared_ptr<const BundleFile> OpenResourcesFile() {
    const std::filesystem::path& folder = App().Setup().contentDir;
    std::error_code ignored;
    // An empty folder would otherwise make this a path relative to the working directory.
    if (folder.empty() || !exists(folder / kResourcesFile, ignored)) return nullptr;
    return BundleFile::Open(folder / kResourcesFile);
}

struct State {
    std::shared_ptr<const BundleFile> file = OpenResourcesFile();
    // Built from the file, so it must stay declared after it.
    AssetBundle bundle{file};
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> overrides;
};

}  // namespace

std::shared_ptr<const Asset> Load(EntryKind kind, std::string_view name) {
    State& state = App().Slot<State>();
    const auto found = state.overrides.find(name);
    // A null override is returned as it is, which is how a hidden name stays hidden even if the
    // bundle has it.
    if (kind == EntryKind::Text && found != state.overrides.end()) return found->second;
    return state.bundle.Load(kind, name);
}

std::shared_ptr<const BundleFile> File() {
    return App().Slot<State>().file;
}

std::optional<std::string> LoadText(std::string_view name) {
    const auto asset = Load<TextAsset>(name);
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

void OverrideText(const std::string& name, std::optional<std::string> text) {
    App().Slot<State>().overrides[name] = text ? std::make_shared<TextAsset>(name, std::move(*text)) : nullptr;
}

}  // namespace lantern::Resources
