/*
 * Tracks whether a component is woken, live or dying, and calls its hooks on each change.
 * WakeIfDue must come before FollowActivity, which needs m_Woken. The flags are set before the
 * hooks run, so a hook that re-enters these methods finds the new state.
 */
#include "engine/scene/component.h"

#include "engine/base/platform_log.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace lantern {

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::m_Enabled).Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return m_Node->Name();
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    FollowActivity();
}

void Component::Destroy() {
    Scene::Instance().m_DoomedComponents.emplace_back(this);
}

void Component::WakeIfDue() {
    if (m_Woken || m_Dying || !m_Node->IsActiveInHierarchy()) return;
    m_Woken = true;
    RunLogged([this] { Awake(); });
}

void Component::FollowActivity() {
    const bool live = m_Woken && m_Enabled && !m_Dying && m_Node->IsActiveInHierarchy();
    if (std::exchange(m_Live, live) == live) return;
    if (live) Scene::Instance().List(*this);
    RunLogged([&] { live ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (std::exchange(m_Dying, true)) return;
    // With m_Dying set the component no longer counts as live, so OnDisable runs here, before
    // OnDestroy, if it was enabled.
    FollowActivity();
    if (m_Woken) RunLogged([this] { OnDestroy(); });
}

}  // namespace lantern
