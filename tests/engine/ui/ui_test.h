/*
 * Lets interface tests place raycastable rectangles and queue pointer events at canvas points,
 * which Screen::ToPixel converts to pixels, running frames after each event or tap so that a test
 * can check the outcome once the call returns.
 */
#pragma once

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace lantern {

// Builds plain rectangles and works the pointer over them, in canvas units.
class UiTest : public AppTest {
protected:
    static Node& Box(const char* name, Node* parent, Vec2 at, Vec2 size) {
        Node& node = Node::Create(name, parent);
        node.SetAnchoredPosition(at);
        node.SetSize(size);
        node.AddComponent<Image>().SetRaycastTarget(true);
        return node;
    }

    void Send(InputEvent event) {
        Input::Push(std::move(event));
        RunFrames();
    }

    void Press(Vec2 point) { Send(PointerPressed{Screen::ToPixel(point)}); }
    void Move(Vec2 point) { Send(PointerMoved{Screen::ToPixel(point)}); }
    void Release(Vec2 point) { Send(PointerReleased{Screen::ToPixel(point)}); }

    // Queues the press without running frames, so press and release are both waiting when Release
    // runs them.
    void Tap(Vec2 point) {
        Input::Push(PointerPressed{Screen::ToPixel(point)});
        Release(point);
    }
};

}  // namespace lantern
