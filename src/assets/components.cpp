/*
 * Enters AssetBundleManager in the component registry, under the name by which it is registered.
 */
#include "assets/components.h"

#include "assets/asset_bundle_manager.h"
#include "engine/scene/component_registry.h"

namespace lantern {

void RegisterAssets(ComponentRegistry& registry) {
    registry.Add<AssetBundleManager>("AssetBundleManager");
}

}  // namespace lantern
