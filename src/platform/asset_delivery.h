#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"

namespace lantern {

// The outcome of asking the store for an asset pack.
struct AssetPack {
    int errorCode = 0;             // 0 when the pack is on the device
    std::filesystem::path folder;  // where its bundles are
};

// The store's service that delivers an app bundle's assets apart from the program. It answers on the main thread.
class AssetDelivery {
public:
    // Null on a device that has none.
    static std::shared_ptr<AssetDelivery>& Current() { return App().Slot<std::shared_ptr<AssetDelivery>>(); }

    virtual ~AssetDelivery() = default;

    virtual void Retrieve(const std::string& packName, std::function<void(const AssetPack&)> onDone) = 0;
};

}  // namespace lantern
