#pragma once

#include <concepts>

#include "engine/scene/node.h"

// Small changes to nodes. Where a pointer or a Ref is taken, a missing one is ignored.
namespace lantern {
class Animator;
}

namespace lantern::EngineExtensions {

// These give back their argument.
Node& SetActiveTry(Node& object, bool value);
Node* SetActiveTry(Node* node, bool value);

template <std::derived_from<Component> T>
T* SetActiveTry(T* element, bool value) {
    if (element) SetActiveTry(element->GetNode(), value);
    return element;
}

template <class T>
Ref<T> SetActiveTry(const Ref<T>& element, bool value) {
    SetActiveTry(element.Get(), value);
    return element;
}

void SetActive(Component* graphic, bool value);

void RemoveAllChild(Node& node, const Node* exclude = nullptr, bool isImmediate = false);

// Back to the parent's origin at full size; Reset keeps the rotation.
void InitTransformLocal(Node& node);
void Reset(Node* object);

void SetPositionX(Node& node, float value);
void SetPositionY(Node& node, float value);
void SetPositionZ(Node& node, float value);
void SetLocalPositionX(Node& node, float value);
void SetLocalPositionY(Node& node, float value);
void SetLocalPositionZ(Node& node, float value);
void SetAnchoredPositionX(Node& node, float value);
void SetAnchoredPositionY(Node& node, float value);
void SetAnchoredPositionZero(Node& node);
Vec3 GetPositionZ_Zero(const Node& node);

void PlayLastFrame(Animator* animation);

}  // namespace lantern::EngineExtensions
