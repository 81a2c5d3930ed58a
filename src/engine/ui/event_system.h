#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/node.h"

namespace lantern {

// A component that takes the keyboard from a press on it until a press elsewhere.
class TypingHandler {
public:
    virtual void OnFocus() = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnComposition(const std::string& text) = 0;
    virtual void OnBlur() = 0;

protected:
    ~TypingHandler() = default;
};

// A scene's settings for the pointer. The first enabled one counts, and without any the defaults hold.
class EventSystem : public Component {
public:
    static constexpr float kDefaultDragThreshold = 10;

    static void Describe(Schema<EventSystem>& schema);

    // Those that are active and enabled, oldest first.
    static const std::vector<EventSystem*>& All();

    // How far, in canvas units, a press must move to become a drag.
    static float DragThreshold();

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_DragThreshold = kDefaultDragThreshold;
};

// Turns each frame's input into the events of the handlers. The immediate-mode GUI hides what lies under it.
class EventRouter {
public:
    static EventRouter& Instance();

    // Who has the keyboard; null for nobody.
    Node* Focus() const { return m_Focus.Get(); }
    void SetFocus(Node* node);

    // For the host: whether the pointer is over something to click or to drag.
    bool WantsHandCursor() const;

    // For the application's frame loop.
    void RouteInput();

private:
    // From the button going down until it comes up.
    struct Press {
        Vec2 start{0};
        Vec2 reported{0};  // how far the dragged node has heard of
        Ref<Node> click;
        Ref<Node> up;
        Ref<Node> drag;
        bool dragging = false;
    };

    void Route(const PointerMoved& event);
    void Route(const PointerPressed& event);
    void Route(const PointerReleased& event);
    void Route(const WheelTurned& event);
    void Route(const KeyPressed& event);
    void Route(const KeyReleased&) {}
    void Route(const TextTyped& event);
    void Route(const TextComposed& event);

    Node* NodeUnderPointer() const;

    Vec2 m_Position{0};
    std::optional<Press> m_Press;
    Ref<Node> m_Focus;
};

}  // namespace lantern
