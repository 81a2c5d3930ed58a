#include "core/helpers/node_setters.h"

#include <vector>

#include "engine/animation/animator.h"

namespace lantern::EngineExtensions {

Node& SetActiveTry(Node& object, bool value) {
    if (object.IsActiveSelf() != value) object.SetActive(value);
    if (object.IsActiveInHierarchy() != value) object.SetActive(value);
    return object;
}

Node* SetActiveTry(Node* node, bool value) {
    return node ? &SetActiveTry(*node, value) : nullptr;
}

void SetActive(Component* graphic, bool value) {
    SetActiveTry(graphic, value);
}

void RemoveAllChild(Node& node, const Node* exclude, bool isImmediate) {
    const std::vector<Ref<Node>> children(node.Children().rbegin(), node.Children().rend());
    for (const Ref<Node>& child : children) {
        if (!child || child.Get() == exclude) continue;
        isImmediate ? child->DestroyNow() : child->Destroy();
    }
}

void InitTransformLocal(Node& node) {
    Reset(&node);
    node.SetRotation(0);
}

void Reset(Node* object) {
    if (!object) return;
    object->SetLocalPosition(Vec2(0));
    object->SetLocalZ(0);
    object->SetScale(Vec2(1));
}

void SetPositionX(Node& node, float value) {
    node.SetWorldPosition({value, node.WorldPosition().y});
}

void SetPositionY(Node& node, float value) {
    node.SetWorldPosition({node.WorldPosition().x, value});
}

void SetPositionZ(Node& node, float value) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) value -= above->LocalZ();
    node.SetLocalZ(value);
}

void SetLocalPositionX(Node& node, float value) {
    node.SetLocalPosition({value, node.LocalPosition().y});
}

void SetLocalPositionY(Node& node, float value) {
    node.SetLocalPosition({node.LocalPosition().x, value});
}

void SetLocalPositionZ(Node& node, float value) {
    node.SetLocalZ(value);
}

void SetAnchoredPositionX(Node& node, float value) {
    node.SetAnchoredPosition({value, node.AnchoredPosition().y});
}

void SetAnchoredPositionY(Node& node, float value) {
    node.SetAnchoredPosition({node.AnchoredPosition().x, value});
}

void SetAnchoredPositionZero(Node& node) {
    node.SetAnchoredPosition(Vec2(0));
}

Vec3 GetPositionZ_Zero(const Node& node) {
    return {node.WorldPosition(), 0};
}

void PlayLastFrame(Animator* animation) {
    if (animation) animation->ShowLastFrame();
}

}  // namespace lantern::EngineExtensions
