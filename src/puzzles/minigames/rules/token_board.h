#pragma once

#include <array>

namespace lantern {

// Seven tokens on eight places: the hub, 0, and an open chain from 1 to 7. Every place but 6 is joined to the hub.
class TokenBoard {
public:
    static constexpr int kTokens = 7;
    static constexpr int kPlaces = kTokens + 1;

    static TokenBoard Start() { return TokenBoard({1, 2, 3, 4, 5, 6, 7}); }
    static TokenBoard Solved() { return TokenBoard({1, 3, 2, 7, 6, 4, 5}); }

    // Into the empty place; false, and no move, for a token that is not next to it.
    bool Move(int token);

    int PlaceOf(int token) const { return m_Places.at(token); }
    bool IsSolved() const;

private:
    explicit TokenBoard(std::array<int, kTokens> places) : m_Places(places) {}

    std::array<int, kTokens> m_Places;
    int m_NullNumber = 0;  // the empty place
};

}  // namespace lantern
