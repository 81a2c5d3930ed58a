/*
 * Keeps the node tree and drives its components through a frame. A component that is enabled
 * enters through List; RunHook first runs any outstanding Start and then calls the hook on the
 * live, started ones. Destruction is settled in FinishDestruction, the one place where entries
 * leave m_Listed. The passes over that list therefore go by index and test m_Live, as the code
 * they call may add to it at any moment.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"

namespace lantern {
namespace {

// Searches depth first, matching the first name of the path at any depth and leaving the rest to
// Node::Find. For "Box/Lid" the slash is at 3, so a node named "Box" is asked for "Lid"; if it has
// none, the search goes on to other boxes.
Node* FindActive(const std::vector<Node*>& nodes, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (node->Name() == path.substr(0, slash)) {
            Node* found = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1));
            if (found && found->IsActiveInHierarchy()) return found;
        }
        if (Node* found = FindActive(node->Children(), path)) return found;
    }
    return nullptr;
}

}  // namespace

Scene& Scene::Instance() {
    return App().Slot<Scene>();
}

void Scene::Load(const Template& scene, const LoadHooks& hooks) {
    // Iterates over a copy because DestroyNow changes m_Roots. The Refs turn null if destroying
    // one root takes another with it.
    for (const auto& root : std::vector<Ref<Node>>(m_Roots.begin(), m_Roots.end())) {
        if (root && !root->SurvivesSceneLoads()) root->DestroyNow();
    }
    for (const Action& hook : hooks.beforeScene) RunLogged(hook);
    scene.Instantiate();
    for (const Action& hook : hooks.afterScene) RunLogged(hook);
}

Node* Scene::Find(std::string_view path) const {
    return FindActive(m_Roots, path);
}

bool Scene::SendMessage(std::string_view objectName, std::string_view method, const std::string& argument) const {
    bool received = false;
    if (const Node* node = Find(objectName)) {
        for (std::size_t index = 0; index < node->Components().size(); ++index) {
            Component& component = *node->Components()[index];
            const ComponentType* type = ComponentRegistry::Instance().TypeOf(component);
            const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
            if (!info) continue;
            // Set before the call, so the result tells that the method was found, not that it
            // succeeded.
            received = true;
            RunLogged([&] { info->Call(component, argument); });
        }
    }
    if (!received) PlatformLog::Error(fmt::format("The message {} to {} has no receiver", method, objectName));
    return received;
}

void Scene::Broadcast(const std::function<void(Component&)>& visit) const {
    // Collected before the first visit, so components added by a visit are left out and destroyed
    // ones are skipped as null.
    std::vector<Ref<Component>> components;
    for (const Node* root : m_Roots) {
        for (Component* component : root->ComponentsInTree(true)) components.emplace_back(component);
    }
    for (const auto& component : components) {
        if (component && component->m_Woken) RunLogged([&] { visit(*component); });
    }
}

void Scene::ForEachLive(const std::function<void(Component&)>& visit) const {
    for (std::size_t index = 0; index < m_Listed.size(); ++index) {
        Component& component = *m_Listed[index];
        if (component.m_Live) RunLogged([&] { visit(component); });
    }
}

void Scene::List(Component& component) {
    // The flag keeps a component that is disabled and enabled again within a frame from being
    // listed twice; it keeps its old place.
    if (!std::exchange(component.m_Listed, true)) m_Listed.push_back(&component);
    if (!component.m_Started) m_Unstarted.emplace_back(component);
}

void Scene::StartNewComponents() {
    // A Start may enable further components, which land in the emptied m_Unstarted and get the
    // next round. One that is no longer live is dropped with m_Started still false, so enabling it
    // again queues it anew.
    while (!m_Unstarted.empty()) {
        for (const auto& component : std::exchange(m_Unstarted, {})) {
            if (!component || !component->m_Live || std::exchange(component->m_Started, true)) continue;
            RunLogged([&] { component->Start(); });
        }
    }
}

void Scene::RunHook(void (Component::*hook)()) {
    StartNewComponents();
    for (std::size_t index = 0; index < m_Listed.size(); ++index) {
        Component& component = *m_Listed[index];
        // A component enabled during this pass is live but not started, and so waits for the next
        // pass.
        if (component.m_Live && component.m_Started) RunLogged([&] { (component.*hook)(); });
    }
}

void Scene::Update() {
    RunHook(&Component::Update);
}

void Scene::LateUpdate() {
    RunHook(&Component::LateUpdate);
}

void Scene::FinishDestruction() {
    // Destroying one thing may doom another, so this repeats until both lists stay empty.
    while (!m_DoomedComponents.empty() || !m_DoomedNodes.empty()) {
        for (const auto& component : std::exchange(m_DoomedComponents, {})) {
            if (component) component->GetNode().Remove(*component);
        }
        for (const auto& node : std::exchange(m_DoomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
    // Must come before the graveyard is emptied: m_Listed holds plain pointers, and IsAlive is
    // read from destroyed components too.
    std::erase_if(m_Listed, [](Component* component) {
        component->m_Listed = component->m_Live && component->IsAlive();
        return !component->m_Listed;
    });
    std::exchange(m_Graveyard, {});
}

void Scene::Clear() {
    while (!m_Roots.empty()) m_Roots.back()->DestroyNow();
    FinishDestruction();
}

}  // namespace lantern
