#pragma once

#include "puzzles/missions/script.h"

namespace lantern {

// Mission 5: the house's captions and remarks, and the opening of the coffin.
class M5ShowTop : public PlaceScript {
public:
    static void Describe(Schema<M5ShowTop>& schema);

    void OnEnable() override;
    void M5BtnTop2() { Caption("2016"); }
    void M5BtnTop3() { Caption("2017"); }
    void M5BtnTop5() { Caption("2005"); }
    void M5BtnTop2042() { Caption("2042"); }
    void M5FirstOpenCoffin() { SayOnce("34", "M5FirstOpenCoffin"); }
    void M5FirstGetNeck() { SayOnce("35", "M5FirstGetNeck"); }
    void M5Chat45();
    void PlayOpenBox() { SoundIfDone("LockM5Box3", SoundName::OpentheWoodenCase); }

private:
    Routine OpenCoffin();
    Routine RemarkOnCoffin(double delay);
};

}  // namespace lantern
