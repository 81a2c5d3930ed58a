/*
 * Loads templates by name, keeps them, and makes a new copy for each request.
 */
#include "shell/ui/template_cache.h"

#include "assets/asset_bundle_manager.h"
#include "core/log.h"

namespace lantern {

Node* TemplateCache::Copy(const std::string& name, Node* parent) {
    TemplatePtr source;
    {
        // Held during the load too, so two threads asking for one name don't both load it. Copying
        // happens after the lock is released.
        const std::lock_guard lock(m_Mutex);
        TemplatePtr& cached = m_Templates[name];
        if (!cached) cached = AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, name);
        source = cached;
    }
    return source ? source->Instantiate(parent) : nullptr;
}

void TemplateCache::Reject(Node& root) {
    Log::e("The template " + root.Name() + " has no component of its kind on its root");
    root.DestroyNow();
}

}  // namespace lantern
