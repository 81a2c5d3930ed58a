/*
 * Draws all numbers from one generator in the application's slot, seeded by the setup or else by
 * the system.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/application.h"
#include "engine/application_setup.h"

namespace lantern::Random {
namespace {

struct State {
    std::mt19937_64 generator{App().Setup().seed ? *App().Setup().seed : std::random_device()()};
};

}  // namespace

int Int(int least, int most) {
    // Also covers a reversed range, which the distribution forbids, and uses up no draw.
    if (most <= least) return least;
    return std::uniform_int_distribution(least, most)(App().Slot<State>().generator);
}

float Float(float least, float most) {
    return least + (most - least) * std::uniform_real_distribution<float>()(App().Slot<State>().generator);
}

void Seed(std::uint64_t seed) {
    App().Slot<State>().generator.seed(seed);
}

}  // namespace lantern::Random
