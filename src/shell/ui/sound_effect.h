#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "shell/ui/sound_name.h"

namespace lantern {

// Lets a template play an effect, in keeping with the sound setting. It sounds when its object is tapped or, if that is
// one to drag, let go. Given a key it ignores the pointer, and sounds when that key becomes done while it is active.
class SoundEffect : public Component, public PointerClickHandler, public PointerUpHandler {
public:
    static void Describe(Schema<SoundEffect>& schema);

    void OnEnable() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    bool InvitesClick(Vec2 /*position*/) const override { return false; }

private:
    bool IsDraggable() const;
    void AnswerPointer() const;
    Routine PlayWhenDone();

    SoundName m_Sound = SoundName::button;
    std::string m_WhenDone;      // a progress key
    std::string m_WhileHolding;  // a bag item without which a tap is silent
};

}  // namespace lantern
