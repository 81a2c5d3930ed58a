/*
 * Makes typed assets from the raw entries of a bundle file and remembers them by kind and name.
 * Open and FromBytes enter a good bundle in a list reached through the application, and the global
 * FindAsset asks the bundles there, first opened first, before it turns to the resources.
 */
#include "engine/io/asset_bundle.h"

#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/bundle_file.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace lantern {
namespace {

struct OpenBundles {
    // Weak, so that the list does not keep a dropped bundle alive. ListAsOpen sweeps out the
    // expired ones.
    std::vector<std::weak_ptr<AssetBundle>> inOrder;
};

AssetBundlePtr ListAsOpen(std::shared_ptr<const BundleFile> file) {
    if (!file) return nullptr;
    auto bundle = std::make_shared<AssetBundle>(std::move(file));
    auto& open = App().Slot<OpenBundles>().inOrder;
    std::erase_if(open, [](const auto& other) { return other.expired(); });
    open.push_back(bundle);
    return bundle;
}

std::shared_ptr<const Asset> MakeAsset(const std::shared_ptr<const BundleFile>& file, EntryKind kind,
                                       const std::string& name) {
    // Sprites are given the file instead of bytes, so this function does not call Read for them.
    if (kind == EntryKind::Sprite) return Sprite::Load(file, name);
    const auto bytes = file->Read(kind, name);
    if (!bytes) return nullptr;
    switch (kind) {
        case EntryKind::Sound: return AudioClip::Parse(name, *bytes, file);
        case EntryKind::Template: return Template::Parse(name, *bytes);
        case EntryKind::Font: return std::make_shared<FontAsset>(name);
        default: return std::make_shared<TextAsset>(name, std::string(*bytes));
    }
}

}  // namespace

AssetBundlePtr AssetBundle::Open(const std::filesystem::path& path) {
    return ListAsOpen(BundleFile::Open(path));
}

AssetBundlePtr AssetBundle::FromBytes(std::string bytes, std::string label) {
    return ListAsOpen(BundleFile::FromBytes(std::move(bytes), std::move(label)));
}

BundleOpenRequest AssetBundle::OpenAsync(std::filesystem::path path) {
    return BundleOpenRequest([path = std::move(path)] { return Open(path); });
}

std::shared_ptr<const Asset> AssetBundle::Load(EntryKind kind, std::string_view name) {
    if (!m_File || !m_File->Contains(kind, name)) return nullptr;
    // The slot stays even when the asset cannot be made, so a corrupt one is tried once and gives
    // null from then on. The check above keeps unknown names out of the map.
    const auto [entry, isNew] = m_Assets.try_emplace({kind, std::string(name)});
    if (isNew) entry->second = MakeAsset(m_File, kind, entry->first.second);
    return entry->second;
}

AssetLoadRequest AssetBundle::LoadAsync(EntryKind kind, std::string name) {
    // Holding self keeps the bundle alive until the load has run.
    return AssetLoadRequest(
        [self = shared_from_this(), kind, name = std::move(name)] { return self->Load(kind, name); });
}

std::vector<std::string_view> AssetBundle::Names(EntryKind kind) const {
    return m_File ? m_File->Names(kind) : std::vector<std::string_view>();
}

void AssetBundle::Unload() {
    // The bundle may still be listed as open, but with no file Load finds nothing in it.
    m_Assets.clear();
    m_File.reset();
}

std::shared_ptr<const Asset> FindAsset(EntryKind kind, std::string_view name) {
    for (const auto& open : App().Slot<OpenBundles>().inOrder) {
        const AssetBundlePtr bundle = open.lock();
        if (auto asset = bundle ? bundle->Load(kind, name) : nullptr) return asset;
    }
    return Resources::Load(kind, name);
}

}  // namespace lantern
