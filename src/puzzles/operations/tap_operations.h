#pragma once

#include "engine/ui/pointer.h"
#include "puzzles/operations/operation_base.h"

namespace lantern {

// Does its step at every tap. To do it only once, it lists its own image in m_RayCastFalseImages.
class OperationItem : public OperationBase, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& pointer) override;
};

// Does its step at one tap and takes it back at the next, for which nothing need be held.
class OperationGetSet : public OperationBase, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& pointer) override;
};

}  // namespace lantern
