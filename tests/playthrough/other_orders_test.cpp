#include <algorithm>

#include <gtest/gtest.h>

#include "support/walkthrough.h"

namespace lantern {
namespace {

// Something a player might do on the way, after which the walkthrough must still lead to the ending.
struct Detour {
    int step;
    const char* script;
};

// Taken before the step.
constexpr Detour kDetours[] = {
    // The lamp left on the wrong hook, and two badges in each other's sockets, over a restart.
    {1405,
     "tap M4Lamp\ntap RightHook\ntap BtnDoor\ntalk\ntap M3RedBadge\ntap Socket0\ntap M1PurpleBadge\ntap Socket1\n"
     "tap BtnBack\ntap ToM3\nrestart\ntap BtnContinue\ntap ToM4\n"
     "tap RightHook\ntap BtnDoor\ntap Socket0\ntap Socket1\ntap BtnBack"},
    // From the gorge all the way back to the car, and forward again by the ladder.
    {1602,
     "tap ToM5\ntap ToM4\ntap ToM3\ntap ToM2\ntap ToM1\nrestart\ntap BtnContinue\n"
     "tap ToM2\ntap ToM5\ntap ToM6"},
};

// Taken in place of the step.
constexpr Detour kVariants[] = {
    // A quit before Yun has spoken.
    {1311, "tap M2Spikes\ntap LoosePlank\nrestart\ntap BtnContinue\ntalk\nexpect key AlreadyChat5\ntap ToM4\ntalk"},
    {1405,
     "tap BtnDoor\ntap M1GreenBadge\ntap Socket3\ntap M2BlueBadge\ntap Socket2\ntap M3RedBadge\ntap Socket1\n"
     "tap M1PurpleBadge\ntap Socket0\ntalk"},
    // The case is shut again with the crane still in it.
    {1603,
     "tap M6Case\ntap BtnSkip\ntap Window_CW/YesOrNo/BtnYes\nwait 1\ntap BtnBack\nrestart\ntap BtnContinue\n"
     "tap M6Case\ntap Crane\ntap BtnBack"},
};

TEST(OtherOrdersTest, DetoursAndMistakesStillLeadToTheEnding) {
    Playthrough game;
    for (const WalkStep& step : Walkthrough()) {
        SCOPED_TRACE(testing::Message() << "step " << step.hint);
        if (step.hint > kTutorialStep) Playthrough::FillPurse();
        const auto detour = std::ranges::find(kDetours, step.hint, &Detour::step);
        if (detour != std::end(kDetours)) game.Play(detour->script);
        const auto variant = std::ranges::find(kVariants, step.hint, &Detour::step);
        variant == std::end(kVariants) ? game.Play(step) : game.Play(variant->script);
    }
}

}  // namespace
}  // namespace lantern
