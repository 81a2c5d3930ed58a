/*
 * Moves a token by swapping its place with the empty one, provided that the two places are joined.
 */
#include "puzzles/minigames/rules/token_board.h"

#include <algorithm>

namespace lantern {
namespace {

bool AreJoined(int one, int other) {
    constexpr int kHub = 0;
    constexpr int kWithoutSpoke = 6;
    const auto [low, high] = std::minmax(one, other);
    // With the places sorted, 0 and 5 are joined and so are 3 and 4, but not 0 and 6, nor 1 and 7.
    return low == kHub ? high != kWithoutSpoke : high == low + 1;
}

}  // namespace

bool TokenBoard::Move(int token) {
    if (!AreJoined(PlaceOf(token), m_NullNumber)) return false;
    std::swap(m_Places[token], m_NullNumber);
    return true;
}

bool TokenBoard::IsSolved() const {
    return m_Places == Solved().m_Places;
}

}  // namespace lantern
