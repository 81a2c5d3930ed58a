#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "replay/player.h"
#include "support/temp_dir.h"

namespace lantern {

// A test in the real game, whose first mission is the workshop of tests/puzzles/content. It begins there with gold to
// spend, and fails if the game logs an error. A board is any close-up of the workshop whose name begins with "Pop_".
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { NewGame(); }
    void TearDown() override;

    // Starts over, with no saves, on a screen of that many pixels.
    void NewGame(Vec2i screen = {1136, 640});
    // Quits, launches again and continues.
    void Relaunch();

    // Lines of docs/replay.md, parted by line breaks or semicolons.
    void Play(std::string script);
    // Opens a board, and waits until it has grown to its size unless told not to.
    void Open(const std::string& board, bool wait = true);
    void Give(const std::vector<std::string>& items);
    // Through the bar's buttons.
    void Skip();
    void Reset();

    // By name or path, active or not. They throw when there is no such thing.
    static Node& NodeAt(std::string_view path);
    template <class T = Image>
    static T& Find(std::string_view path) {
        return *Ref(NodeAt(path).GetComponent<T>());
    }
    static Vec2 PositionOf(std::string_view path) { return NodeAt(path).AnchoredPosition(); }
    static float AngleOf(std::string_view path);  // whole degrees, from 0 to 359
    static bool IsDone(const std::string& key);

    // All that can be seen or tapped of an object and what is below it, once it has come to rest, as text to compare.
    std::string Look(std::string_view path);

    std::optional<TempDir> m_DataDir;
    std::optional<Player> m_Player;
};

}  // namespace lantern
