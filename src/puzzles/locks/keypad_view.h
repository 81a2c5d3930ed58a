#pragma once

#include "puzzles/locks/button_locks.h"
#include "puzzles/scene_change.h"

namespace lantern {

// Lights one picture for each press that a keypad lock has taken towards its code, and all of them once it is open, so
// that a player can see how far an entry has got and that a wrong one has started again.
class KeypadView : public Component {
public:
    static void Describe(Schema<KeypadView>& schema);

    void Update() override;

private:
    Ref<LockClickBase> m_Lock;
    Images m_Lights;

    int m_Lit = -1;  // how many are shown
};

}  // namespace lantern
