/*
 * Shared by locks that take a code number by number: one function judges the entry, the other
 * shows a refusal.
 */
#include "puzzles/locks/code_entry.h"

#include "engine/ui/graphic_tweens.h"

namespace lantern {

CodeVerdict EnterCode(std::string& entered, int number, const std::string& code) {
    entered += std::to_string(number);
    // With the code "12", entering 1 is unfinished; a 3 after it makes "13", which is wrong and
    // starts the entry afresh.
    if (entered.size() < code.size()) return CodeVerdict::Unfinished;
    if (entered == code) return CodeVerdict::Right;
    entered.clear();
    return CodeVerdict::Wrong;
}

void FlashRefusal(const Images& buttons) {
    SetTakesTaps(buttons, false);
    for (const Ref<Image>& button : buttons) {
        // Four passes of a yoyo are two trips to black and back, so each button ends in its own
        // colour.
        TweenColor(*button, kBlack, 0.1f).SetLoops(4, LoopType::Yoyo).OnComplete(*button, [button] {
            button->SetRaycastTarget(true);
        });
    }
}

}  // namespace lantern
