/*
 * Turns taps into story steps, changing items and the saved value before the look.
 */
#include "puzzles/operations/tap_operations.h"

namespace lantern {

void OperationItem::OnPointerClick(const PointerEvent&) {
    if (!AskForNeededItem()) return;
    DoStep(Gain::Announced);
    CompleteTween();
}

void OperationGetSet::OnPointerClick(const PointerEvent&) {
    // The saved value picks the direction, so the toggle carries on correctly after a reload.
    if (IsDone()) {
        UndoStep(Gain::Quiet);
        FlipTween();
    } else if (AskForNeededItem()) {
        DoStep(Gain::Quiet);
        CompleteTween();
    }
}

}  // namespace lantern
