#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/asset.h"
#include "engine/io/async_result.h"

namespace lantern {

class AssetBundle;
class BundleFile;

using AssetBundlePtr = std::shared_ptr<AssetBundle>;
using BundleOpenRequest = AsyncResult<AssetBundlePtr>;
using AssetLoadRequest = AsyncResult<std::shared_ptr<const Asset>>;

// The typed assets of a bundle file, each made on first use and then shared. `FindAsset` searches a bundle from the
// moment it is opened until it is unloaded or dropped. Main thread only.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Null, after an error line, when the bundle is missing, truncated or corrupt.
    static AssetBundlePtr Open(const std::filesystem::path& path);
    static AssetBundlePtr FromBytes(std::string bytes, std::string label);
    static BundleOpenRequest OpenAsync(std::filesystem::path path);

    // One that `FindAsset` does not know of; empty when the file is null.
    explicit AssetBundle(std::shared_ptr<const BundleFile> file) : m_File(std::move(file)) {}

    // T is Sprite, AudioClip, TextAsset, Template or FontAsset. Null when there is no such asset, and null after an
    // error line when it is corrupt.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) {
        return std::static_pointer_cast<const T>(Load(T::kKind, name));
    }
    std::shared_ptr<const Asset> Load(EntryKind kind, std::string_view name);
    AssetLoadRequest LoadAsync(EntryKind kind, std::string name);

    // In the order of their names.
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadAll() {
        std::vector<std::shared_ptr<const T>> assets;
        for (const std::string_view name : Names(T::kKind)) {
            if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
        }
        return assets;
    }
    std::vector<std::string_view> Names(EntryKind kind) const;

    // Leaves the bundle empty. An asset that someone still holds stays good until they let go of it.
    void Unload();

private:
    std::shared_ptr<const BundleFile> m_File;
    std::map<std::pair<EntryKind, std::string>, std::shared_ptr<const Asset>> m_Assets;
};

}  // namespace lantern
