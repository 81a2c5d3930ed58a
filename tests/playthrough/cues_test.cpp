#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "replay/sight.h"
#include "support/walkthrough.h"

namespace lantern {
namespace {

// Whatever looks like a way on or a thing to take must answer where it is drawn: an arrow beside its tap area reads
// as a way that is shut. The walk is looked at after every line, so that each cue is seen in every state it shows in.
TEST(CuesTest, EveryArrowAndGlintOnTheWayTakesTheTapItInvites) {
    Playthrough game;
    std::map<std::string, std::string> idle;  // the first time each was seen
    for (const WalkStep& step : Walkthrough()) {
        for (const std::string& line : step.lines) {
            game.Play(WalkStep{step.hint, {line}});
            for (const Sight::IdleCue& cue : Sight().IdleCues()) {
                std::string got = cue.hit.empty()      ? "nothing"
                                  : cue.missed.empty() ? cue.hit + ", which answers nothing"
                                                       : cue.hit;
                if (!cue.missed.empty()) got += ", off " + cue.missed;
                if (cue.apart) got = "whatever lies under it, as it is drawn apart from any way";
                idle.try_emplace(cue.path, fmt::format("at step {}, after \"{}\": a tap at ({:.0f}, {:.0f}) gets to {}",
                                                       step.hint, line, cue.point.x, cue.point.y, got));
            }
        }
    }
    for (const auto& [cue, why] : idle) ADD_FAILURE() << cue << " " << why;
}

}  // namespace
}  // namespace lantern
