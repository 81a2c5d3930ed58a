#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/platform_log.h"
#include "engine/scene/node.h"

// A component hears the pointer by also deriving from one of these handlers. An event starts at the frontmost graphic
// that takes taps and rises to the nearest node with an enabled handler of its kind; all of those on that node get it.
namespace lantern {

// In world space, whose unit is the canvas unit.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // of a drag since its last event, or of the wheel in notches
};

// Pressed and released over the same node, with no drag that anything handled in between.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;

    // Whether the pointer should turn into a hand here.
    virtual bool InvitesClick(Vec2 /*position*/) const { return true; }

protected:
    ~PointerClickHandler() = default;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& pointer) = 0;

protected:
    ~PointerDownHandler() = default;
};

// The press that began here is over: released anywhere, or taken over by another node's drag.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& pointer) = 0;

protected:
    ~PointerUpHandler() = default;
};

// A drag begins at the place of the press, and its deltas add up to the whole way from there.
class DragHandler {
public:
    virtual void OnInitializePotentialDrag(const PointerEvent& /*pointer*/) {}  // on the press
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& pointer) = 0;

protected:
    ~ScrollHandler() = default;
};

// The enabled handlers of a kind on a node, in component order.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
    std::vector<Handler*> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// The node, from this one upwards, that would get such an event; null when none would.
template <class Handler>
Node* FindReceiver(Node* node) {
    while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
    return node;
}

// Hands an event to the handlers on just this node: `Deliver(node, &PointerClickHandler::OnPointerClick, pointer)`.
// Each gets it even if an earlier one has hidden the node.
template <class Handler, class... Parameters>
void Deliver(const Node& node, void (Handler::*hook)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    for (Handler* handler : HandlersOn<Handler>(node)) {
        if (node.IsAlive()) RunLogged([&] { (handler->*hook)(arguments...); });
    }
}

}  // namespace lantern
