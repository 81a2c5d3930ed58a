#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lantern {

// An object of the scene: a name, a rectangle, components and ordered children, of which the later are drawn on top.
//
// The rectangle hangs from two anchors, given as fractions of the parent's rectangle (the screen's, at the top level).
// Its size is the distance between them plus SizeDelta, and its pivot lies AnchoredPosition away from them. The pivot
// is the origin of the node's own space, and what it turns and scales about.
class Node final : public Object {
public:
    // A new active node, last among its siblings. The scene owns it.
    static Node& Create(std::string name, Node* parent = nullptr);

    // With its components and children: at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    std::string Path() const;

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Only the mark of a top-level node counts.
    bool SurvivesSceneLoads() const { return m_SurvivesSceneLoads; }
    void KeepAcrossSceneLoads() { m_SurvivesSceneLoads = true; }

    Node* Parent() const { return m_Parent; }
    const std::vector<Node*>& Children() const { return m_Children; }
    bool IsWithin(const Node& ancestor) const;  // a node is within itself

    // Becomes the last child, keeping its local layout or, if asked, its place on screen.
    void SetParent(Node* parent, bool keepWorldPosition = false);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A child by name, or a descendant by a path of names with slashes; inactive ones count.
    Node* Find(std::string_view path) const;

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // T may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // On this node or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        if (T* own = GetComponent<T>()) return own;
        return m_Parent ? m_Parent->GetComponentInParent<T>() : nullptr;
    }

    // On this node and its descendants, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_AnchoredPosition = position; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { m_SizeDelta = sizeDelta; }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    float Rotation() const { return m_Rotation; }  // degrees anticlockwise, against the parent
    void SetRotation(float degrees) { m_Rotation = degrees; }
    float LocalZ() const { return m_LocalZ; }  // kept for those who ask; drawing ignores it
    void SetLocalZ(float z) { m_LocalZ = z; }

    Vec2 AnchorSpan() const;   // what SizeDelta adds to
    Vec2 AnchorPoint() const;  // what AnchoredPosition adds to, in the parent's space
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Rect LocalRect() const;  // in the node's own space
    Rect WorldBounds() const;

    // Where the pivot is: in the parent's space, and in the world.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

    Transform LocalTransform() const;  // from the node's own space to the parent's
    Transform WorldTransform() const;
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Apply(point); }

private:
    friend class Scene;

    explicit Node(std::string name) : m_Name(std::move(name)) {}

    std::vector<Node*>& Siblings() const;
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& found) const;
    void FollowActivity();
    void SpreadActivity(std::vector<Ref<Component>>& changed);
    void Remove(Component& component);
    void Bury();
    Rect ParentRect() const;

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent = nullptr;
    std::vector<Node*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{0};
    Vec2 m_Scale{1};
    float m_Rotation = 0;
    float m_LocalZ = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_SurvivesSceneLoads = false;
    bool m_Dying = false;
};

template <class T>
T* Component::GetComponent() const {
    return m_Node->GetComponent<T>();
}

}  // namespace lantern
