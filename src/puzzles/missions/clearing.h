#pragma once

#include "puzzles/missions/script.h"
#include "shell/missions/pop_base.h"

namespace lantern {

// Mission 2: the camp fire's crackle, the cliff and the stone woman.
class M2ShowTop : public PlaceScript {
public:
    static void Describe(Schema<M2ShowTop>& schema);

    void OnEnable() override;
    void OnDisable() override { LetLoopEnd(); }

    void BeginFire();
    void OutFire();
    void BtnTop2024() { Caption("2024"); }
    void BtnTop2002() { Caption("2002"); }
    void M2BtnStone();
    void M2BtnCliff();
    void BackFromCliff();
    void PutM5NecklaceSound();
    void GetOrgan1();
    void StopSound();

private:
    Routine RemarkOnCliff();

    Ref<PopBase> Stone;
};

}  // namespace lantern
