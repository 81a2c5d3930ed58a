/*
 * Runs the real game inside a test and turns what it shows into text that can be compared. NewGame
 * builds a fresh data folder and a player. The other methods act on that player or on the game's
 * global state, so they need it to exist first. Actions mostly go through Play as script lines,
 * while lookups start at the UI root and throw on a wrong name.
 */
#include "puzzles/board_test.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "core/helpers/node_search.h"
#include "core/helpers/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "replay/script.h"
#include "shell/missions/pop_base.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/bag.h"
#include "support/folders.h"

namespace lantern {
namespace {

// The remainder of a negative number is negative in C++, hence the second step: -90 gives -90,
// then 270. An angle of 359.7 rounds to 360 and comes out as 0.
long WholeDegrees(const Node& node) {
    return (std::lround(node.Rotation()) % 360 + 360) % 360;
}

std::string LookOf(const Node& node) {
    // An inactive node hides its whole subtree, so the recursion stops here.
    if (!node.IsActiveSelf()) return {};
    std::string look;
    const auto* graphic = node.GetComponent<Graphic>();
    // Written apart from the drawing below, so that a fully transparent graphic which still takes
    // taps shows up in a comparison.
    if (graphic && graphic->Enabled() && graphic->RaycastTarget()) look += node.Name() + " takes taps\n";
    if (graphic && graphic->Enabled() && graphic->Alpha() > 0) {
        const Vec2 at = node.WorldPosition();
        const Color color = graphic->GetColor();
        look +=
            fmt::format("{} at ({}, {}) turned {} in ({:.2f} {:.2f} {:.2f} {:.2f}) ", node.Name(), std::lround(at.x),
                        std::lround(at.y), WholeDegrees(node), color.r, color.g, color.b, color.a);
        if (const auto* text = node.GetComponent<Text>()) look += text->GetText();
        if (const auto* image = node.GetComponent<Image>(); image && image->GetSprite())
            look += image->GetSprite()->Name();
        look += '\n';
    }
    for (const Node* child : node.Children()) look += LookOf(*child);
    return look;
}

}  // namespace

void BoardTest::TearDown() {
    if (m_Player) m_Player->Quit();
}

void BoardTest::NewGame(Vec2i screen) {
    // The player goes first, because the next line destroys the folder whose path it was given.
    m_Player.reset();
    m_DataDir.emplace();
    PlayerOptions options{.setup = {.dataDir = m_DataDir->Path(), .contentDir = FixtureDir("puzzles")},
                          .patienceSeconds = 6};
    options.setup.screenSize = screen;
    m_Player.emplace(std::move(options));
    Play("expect shown Workshop; wait 1");
    GameDataManager::SetGold(20);
}

void BoardTest::Relaunch() {
    Play("restart; tap BtnContinue; expect shown Workshop; wait 1");
}

void BoardTest::Play(std::string script) {
    std::ranges::replace(script, ';', '\n');
    Script(script).Run(*m_Player);
}

void BoardTest::Open(const std::string& board, bool wait) {
    // Calls the board's own method instead of tapping, so no button for it has to be in reach on
    // the screen.
    Find<PopBase>(board).Btn_Open();
    if (wait) m_Player->Wait(1);
}

void BoardTest::Give(const std::vector<std::string>& items) {
    for (const std::string& item : items) Bag()->GetItem(GameDataManager::GetItemInfo(item), false, true);
}

void BoardTest::Skip() {
    Play("tap BtnSkip; tap BtnYes");
}

void BoardTest::Reset() {
    Play("tap BtnReset");
}

Node& BoardTest::NodeAt(std::string_view path) {
    Node* node = &UIRoot::Instance().GetNode();
    // Each part is looked up below the node found for the part before it, which tells the T0 of
    // one board from that of another.
    for (const std::string& name : SplitAt(std::string(path), '/')) {
        node = EngineExtensions::FindChild_ByName(*node, name);
        if (!node) throw std::runtime_error(fmt::format("there is no {}", path));
    }
    return *node;
}

float BoardTest::AngleOf(std::string_view path) {
    return static_cast<float>(WholeDegrees(NodeAt(path)));
}

bool BoardTest::IsDone(const std::string& key) {
    return GameDataManager::GetOpreationData(key);
}

std::string BoardTest::Look(std::string_view path) {
    m_Player->Wait(2.5f);
    return LookOf(NodeAt(path));
}

}  // namespace lantern
