/*
 * Opens the gate once eight saved games are done. The rotation leads to CompleteRotate, which
 * sends both halves off; each half's completion fades in the way on and then moves that half
 * further apart. Start skips all of this when LockToM9 is already saved.
 */
#include "puzzles/missions/hall.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/graphic_tweens.h"

namespace lantern {

void AllGameComplete::Describe(Schema<AllGameComplete>& schema) {
    schema.Field("yin", &AllGameComplete::yin)
        .Field("yang", &AllGameComplete::yang)
        .Field("rotate", &AllGameComplete::rotate)
        .Field("shake", &AllGameComplete::shake)
        .Field("toM9", &AllGameComplete::toM9)
        .Method("allGameComplete", &AllGameComplete::allGameComplete)
        .Method("CompleteRotate", &AllGameComplete::CompleteRotate)
        .Method("CompleteMoveYin", &AllGameComplete::CompleteMoveYin)
        .Method("CompleteMoveYang", &AllGameComplete::CompleteMoveYang);
}

void AllGameComplete::Start() {
    if (!Done("LockToM9")) return;
    yin->GetNode().SetActive(false);
    yang->GetNode().SetActive(false);
    Reveal({toM9});
    SetTaps({toM9}, true);
    if (!Done("47")) Say("47");  // he left while the gate opened
}

void AllGameComplete::allGameComplete() {
    for (int game = 1; game <= 8; ++game) {
        // One missing key is enough to stop: with games 1 to 7 done, the loop returns at LockGame8
        // and nothing turns.
        if (!Done("LockGame" + std::to_string(game))) return;
    }
    rotate->PlayForward();
    Sound(SoundName::eighthTaiJiRotation);
}

void AllGameComplete::CompleteRotate() {
    yin->PlayForward();
    yang->PlayForward();
    // Saved before the halves have parted, so leaving during the movement still finds the gate
    // open at the next Start.
    Save("LockToM9");
}

void AllGameComplete::CompleteMoveYin() {
    ShowWayOn([this] {
        TweenLocalPosition(yin->GetNode(), {0, -200}, 3);
        shake->PlayForward();
    });
}

void AllGameComplete::CompleteMoveYang() {
    ShowWayOn([this] {
        TweenLocalPosition(yang->GetNode(), {0, 200}, 3).OnComplete(*this, [this] {
            Say("47");
            SetTaps({toM9}, true);
        });
    });
}

void AllGameComplete::ShowWayOn(Action then) {
    TweenAlpha(*toM9, 1, 1).OnComplete(*this, std::move(then));
}

}  // namespace lantern
