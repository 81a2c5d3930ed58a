/*
 * Turns raw input events into calls on the handlers of scene nodes. The router keeps the last
 * pointer position, the node with typing focus and at most one open press. A press records its
 * receivers when it begins, moves may turn it into a drag, and its release ends it as a drag or a
 * click. Keys and text go to the focused node, and the wheel to whatever lies under the pointer.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/base/screen.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/stage.h"

namespace lantern {
namespace {

struct LiveSystems {
    std::vector<EventSystem*> list;
};

// The receiver may be nobody, or gone by now.
template <class Hook, class... Arguments>
void Tell(const Ref<Node>& receiver, Hook hook, const Arguments&... arguments) {
    if (receiver) Deliver(*receiver, hook, arguments...);
}

}  // namespace

void EventSystem::Describe(Schema<EventSystem>& schema) {
    schema.Field("dragThreshold", &EventSystem::m_DragThreshold);
}

const std::vector<EventSystem*>& EventSystem::All() {
    return App().Slot<LiveSystems>().list;
}

float EventSystem::DragThreshold() {
    // Of several live systems, the one enabled first decides.
    return All().empty() ? kDefaultDragThreshold : All().front()->m_DragThreshold;
}

void EventSystem::OnEnable() {
    App().Slot<LiveSystems>().list.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(App().Slot<LiveSystems>().list, this);
}

EventRouter& EventRouter::Instance() {
    return App().Slot<EventRouter>();
}

void EventRouter::SetFocus(Node* node) {
    if (m_Focus == node) return;
    // The new focus is in place before OnBlur runs. That handler may move it elsewhere, so it is
    // compared again before OnFocus is told.
    Tell(std::exchange(m_Focus, node), &TypingHandler::OnBlur);
    if (m_Focus == node) Tell(m_Focus, &TypingHandler::OnFocus);
}

bool EventRouter::WantsHandCursor() const {
    if (m_Press && m_Press->dragging) return true;
    Node* node = NodeUnderPointer();
    const Node* clicked = FindReceiver<PointerClickHandler>(node);
    // Dragging counts only when nothing here takes clicks, so a button that declines them shows no
    // hand even inside a draggable list.
    if (!clicked) return FindReceiver<DragHandler>(node) != nullptr;
    return std::ranges::any_of(HandlersOn<PointerClickHandler>(*clicked),
                               [this](const auto* handler) { return handler->InvitesClick(m_Position); });
}

void EventRouter::RouteInput() {
    for (const InputEvent& event : Input::Events())
        std::visit([this](const auto& happened) { Route(happened); }, event);
}

void EventRouter::Route(const PointerMoved& event) {
    m_Position = Screen::ToWorld(event.pixel);
    if (!m_Press || !m_Press->drag || m_Position == m_Press->reported) return;
    Press& press = *m_Press;
    if (!press.dragging) {
        // The reported position stays put below the threshold, so no movement is lost. With a
        // threshold of 10, three moves of 4 in a line begin the drag on the third, and its first
        // OnDrag carries all 12.
        if (Length(m_Position - press.start) < EventSystem::DragThreshold()) return;
        press.dragging = true;
        // Another node that was pressed is let go as the drag begins, and cleared so that it is
        // not told again at release. A node that is both keeps its OnPointerUp until then.
        if (press.up != press.drag) {
            Tell(std::exchange(press.up, nullptr), &PointerUpHandler::OnPointerUp,
                 PointerEvent{m_Position, press.start});
        }
        Tell(press.drag, &DragHandler::OnBeginDrag, PointerEvent{press.start, press.start});
    }
    const Vec2 delta = m_Position - std::exchange(press.reported, m_Position);
    Tell(press.drag, &DragHandler::OnDrag, PointerEvent{m_Position, press.start, delta});
}

void EventRouter::Route(const PointerPressed& event) {
    // A press that is still open lost its release somewhere, and ends where it was last seen.
    if (m_Press) {
        // Ends the old press without a click, while OnPointerUp and OnEndDrag still reach their
        // receivers.
        m_Press->click = nullptr;
        Route(PointerReleased{Screen::ToPixel(m_Position)});
    }
    m_Position = Screen::ToWorld(event.pixel);
    Node* node = NodeUnderPointer();
    m_Press = Press{.start = m_Position,
                    .reported = m_Position,
                    .click = FindReceiver<PointerClickHandler>(node),
                    .up = FindReceiver<PointerUpHandler>(node),
                    .drag = FindReceiver<DragHandler>(node)};
    // Found before any handler runs, since a change of focus may alter the scene.
    const Ref<Node> down = FindReceiver<PointerDownHandler>(node);
    // Pressing where nothing takes typing clears the focus.
    SetFocus(FindReceiver<TypingHandler>(node));
    const PointerEvent pointer{m_Position, m_Position};
    Tell(down, &PointerDownHandler::OnPointerDown, pointer);
    Tell(m_Press->drag, &DragHandler::OnInitializePotentialDrag, pointer);
}

void EventRouter::Route(const PointerReleased& event) {
    // Delivers the last stretch of movement first, which may itself begin a drag and so rule out a
    // click.
    Route(PointerMoved{event.pixel});
    if (!m_Press) return;
    // Closed before the handlers are told, so that what they call finds no press open.
    const Press press = *std::exchange(m_Press, std::nullopt);
    const PointerEvent pointer{m_Position, press.start};
    // Settled before OnPointerUp, which may change what lies under the pointer. Press and release
    // may hit different graphics, as long as both lead to the same click receiver.
    const bool clicked = !press.dragging && press.click == FindReceiver<PointerClickHandler>(NodeUnderPointer());
    Tell(press.up, &PointerUpHandler::OnPointerUp, pointer);
    if (press.dragging) Tell(press.drag, &DragHandler::OnEndDrag, pointer);
    if (clicked) Tell(press.click, &PointerClickHandler::OnPointerClick, pointer);
}

void EventRouter::Route(const WheelTurned& event) {
    // The turn of the wheel travels in the event's delta.
    Tell(FindReceiver<ScrollHandler>(NodeUnderPointer()), &ScrollHandler::OnScroll,
         PointerEvent{m_Position, m_Position, event.notches});
}

void EventRouter::Route(const KeyPressed& event) {
    Tell(m_Focus, &TypingHandler::OnKey, event.key);
}

void EventRouter::Route(const TextTyped& event) {
    Tell(m_Focus, &TypingHandler::OnText, event.text);
}

void EventRouter::Route(const TextComposed& event) {
    Tell(m_Focus, &TypingHandler::OnComposition, event.text);
}

Node* EventRouter::NodeUnderPointer() const {
    // Where the Gui covers the pointer the scene counts as empty, so a press there reaches no node
    // and drops the focus.
    if (Gui::Covers(Screen::ToPixel(m_Position))) return nullptr;
    const std::vector<Graphic*> hits = Stage().Raycast(m_Position);
    return hits.empty() ? nullptr : &hits.front()->GetNode();
}

}  // namespace lantern
