#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace lantern {

class Template;

// What the libraries want done around the loading of the first scene, each list in order.
struct LoadHooks {
    std::vector<Action> beforeScene;
    std::vector<Action> afterScene;  // every object has woken, and none has started
};

// Owns every node, and runs the components' hooks.
class Scene {
public:
    static Scene& Instance();

    // Destroys the top-level nodes that are not marked to survive, and puts a copy of the template in their place.
    void Load(const Template& scene, const LoadHooks& hooks = {});

    const std::vector<Node*>& Roots() const { return m_Roots; }

    // The first active node of that name at any depth; "Box/Lid" goes on from there.
    Node* Find(std::string_view path) const;

    // The first component of that type on an active node.
    template <class T>
    T* FindComponent() const {
        for (const Node* root : m_Roots) {
            if (const auto found = root->GetComponentsInChildren<T>(); !found.empty()) return found.front();
        }
        return nullptr;
    }

    // Calls a described method on every component of the named object that has it. False, with an error line, when
    // nothing receives it.
    bool SendMessage(std::string_view objectName, std::string_view method, const std::string& argument = {}) const;

    // Visits the components that have woken, or only those that are active and enabled.
    void Broadcast(const std::function<void(Component&)>& visit) const;
    void ForEachLive(const std::function<void(Component&)>& visit) const;

    // For the application's frame loop and its end.
    void StartNewComponents();
    void Update();
    void LateUpdate();
    void FinishDestruction();
    void Clear();

private:
    friend class Node;
    friend class Component;

    void List(Component& component);
    void RunHook(void (Component::*hook)());

    std::unordered_map<const Node*, std::unique_ptr<Node>> m_Nodes;
    std::vector<Node*> m_Roots;
    std::vector<Component*> m_Listed;  // in the order in which they were enabled
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<Node>> m_DoomedNodes;
    std::vector<Ref<Component>> m_DoomedComponents;
    // What is destroyed keeps its memory until the frame ends, as its own code may still be running.
    std::vector<std::unique_ptr<Object>> m_Graveyard;
};

}  // namespace lantern
