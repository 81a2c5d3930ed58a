/*
 * Keeps the tree of nodes, their activity and their layout. A change of activity first updates the
 * flags through the subtree and then runs the hooks, all the waking before any enabling or
 * disabling. Destroyed nodes and components move to the scene's graveyard rather than being freed
 * at once, so pointers held by running hooks stay usable until it is emptied. Positions and sizes
 * are worked out from anchors and ancestors on each request, without a cache.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/screen.h"
#include "engine/scene/scene.h"

namespace lantern {

Node& Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> owned(new Node(std::move(name)));
    Node& node = *owned;
    Scene::Instance().m_Nodes.emplace(&node, std::move(owned));
    node.m_Parent = parent;
    node.m_ActiveInHierarchy = !parent || parent->m_ActiveInHierarchy;
    node.Siblings().push_back(&node);
    return node;
}

void Node::Destroy() {
    Scene::Instance().m_DoomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    if (std::exchange(m_Dying, true)) return;
    // All the hooks run while the whole tree still stands, so they may use each other.
    const std::vector<Component*> components = ComponentsInTree(true);
    for (Component* component : components) component->TearDown();
    if (!IsAlive()) return;  // a hook destroyed an ancestor
    // Only the top of the tree is unlinked. The nodes below keep their links, so Bury can walk
    // m_Children while nothing erases from it.
    std::erase(Siblings(), this);
    m_Parent = nullptr;
    Bury();
}

void Node::Bury() {
    for (Node* child : m_Children) child->Bury();
    for (const auto& component : m_Components) component->EndLife();
    m_Dying = true;
    m_ActiveInHierarchy = false;
    EndLife();
    Scene& scene = Scene::Instance();
    scene.m_Graveyard.push_back(std::move(scene.m_Nodes.extract(this).mapped()));
}

std::string Node::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetActive(bool active) {
    m_ActiveSelf = active;
    FollowActivity();
}

void Node::FollowActivity() {
    std::vector<Ref<Component>> changed;
    SpreadActivity(changed);
    // A hook may switch or destroy anything, so each component looks at the present state when its turn comes.
    for (const auto& component : changed) {
        if (component) component->WakeIfDue();
    }
    for (const auto& component : changed) {
        if (component) component->FollowActivity();
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& changed) {
    const bool active = IsAlive() && m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // A node whose state is unchanged has no changed descendants, so the walk ends here: switching
    // a node under an inactive parent reports nothing.
    if (std::exchange(m_ActiveInHierarchy, active) == active) return;
    for (const auto& component : m_Components) {
        if (!active) component->StopAllRoutines();
        changed.emplace_back(*component);
    }
    for (Node* child : m_Children) child->SpreadActivity(changed);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (!IsAlive() || (parent && !parent->IsAlive())) ThrowMissingReference();
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // Read before the parent changes, as it depends on the old chain of ancestors.
    const Vec2 position = WorldPosition();
    std::erase(Siblings(), this);
    m_Parent = parent;
    Siblings().push_back(this);
    if (keepWorldPosition) SetWorldPosition(position);
    // Comes last, so that hooks find the node already in its new place.
    FollowActivity();
}

std::vector<Node*>& Node::Siblings() const {
    return m_Parent ? m_Parent->m_Children : Scene::Instance().m_Roots;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts without this node: moving A to 1 in A, B, C gives B, A, C. SetAsLastSibling
    // passes one too many and relies on the clamp.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Names may repeat, so if this child lacks the rest of the path, the next one of the same
        // name is tried.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component& Node::AddComponent(std::unique_ptr<Component> owned) {
    Component& component = *m_Components.emplace_back(std::move(owned));
    component.m_Node = this;
    component.WakeIfDue();
    component.FollowActivity();
    return component;
}

void Node::Remove(Component& component) {
    component.TearDown();
    component.EndLife();
    // Looked up only after the hooks, which may have changed the vector.
    const auto place = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    Scene::Instance().m_Graveyard.push_back(std::move(*place));
    m_Components.erase(place);
}

std::vector<Component*> Node::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(includeInactive, found);
    return found;
}

void Node::CollectComponents(bool includeInactive, std::vector<Component*>& found) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    for (const auto& component : m_Components) found.push_back(component.get());
    for (const Node* child : m_Children) child->CollectComponents(includeInactive, found);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
}

Rect Node::ParentRect() const {
    if (m_Parent) return m_Parent->LocalRect();
    const Vec2 half = Screen::Size() * 0.5f;
    return {-half, half};
}

Vec2 Node::AnchorSpan() const {
    // Equal anchors have no span, and returning early saves working out the parent's size, which
    // may lead all the way up to the root.
    return m_AnchorMin == m_AnchorMax ? Vec2(0) : ParentRect().Size() * (m_AnchorMax - m_AnchorMin);
}

Vec2 Node::AnchorPoint() const {
    const Vec2 fraction = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    // A node's origin is its pivot, so a point at the parent's pivot is zero whatever the parent's
    // size. Otherwise, in a parent 200 wide with a centred pivot, fraction 0 gives -100.
    if (m_Parent && fraction == m_Parent->m_Pivot) return Vec2(0);
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * fraction;
}

Vec2 Node::Size() const {
    // With a parent 400 wide, anchors at 0.25 and 0.75 span 200, and a delta of -20 makes the size
    // 180.
    return AnchorSpan() + m_SizeDelta;
}

void Node::SetSize(Vec2 size) {
    m_SizeDelta = size - AnchorSpan();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A width of 100 with the pivot at 0.25 runs from -25 to 75.
    return {-size * m_Pivot, size * (1.0f - m_Pivot)};
}

Rect Node::WorldBounds() const {
    return WorldTransform().Bounds(LocalRect());
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + m_AnchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    m_AnchoredPosition = position - AnchorPoint();
}

Vec2 Node::WorldPosition() const {
    return WorldTransform().origin;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(m_Parent ? m_Parent->WorldToLocal(position) : position);
}

Transform Node::LocalTransform() const {
    return Transform::From(LocalPosition(), m_Rotation, m_Scale);
}

Transform Node::WorldTransform() const {
    // The local transform applies first and the parent's after it, so the order of the product
    // matters.
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

}  // namespace lantern
