/*
 * Runs four puzzles that are played by tapping, each with its own state. In general a tap changes
 * the state, Show draws all of it, and a solved state opens the lock. The token wheel instead
 * moves the one token with a tween and tests for the solution when that ends. The tile swap needs
 * two taps for a move and remembers the first in m_Selected.
 */
#include "puzzles/minigames/tap_boards.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/minigames/places.h"
#include "shell/ui/extension.h"

namespace lantern {

void M8Game2Move::Describe(Schema<M8Game2Move>& schema) {
    schema.Extends<LockBase>().Field("MoveTrans", &M8Game2Move::m_MoveTrans);
}

void M8Game2Move::Btn_TriggerClick(int token) {
    constexpr float kMoveSeconds = 0.6f;
    // Taps during a glide are dropped, so one token moves at a time.
    if (m_Move.IsAlive()) return;
    if (m_Board.IsSolved()) {
        LockOpen();
    } else if (m_Board.Move(token)) {
        // Move has already changed the board, so PlaceOf gives the place to glide to. From the
        // start layout, a tap on token 0 takes it from place 1 to the hub.
        Node& node = TriggerNode(token);
        m_Move =
            TweenLocalPosition(node, PositionIn(*node.Parent(), *m_MoveTrans[m_Board.PlaceOf(token)]), kMoveSeconds)
                .OnComplete(*this, [this] {
                    // The wheel is solved once the last token is home, not at the tap after it.
                    if (m_Board.IsSolved()) LockOpen();
                });
    }
}

void M8Game2Move::Show(const TokenBoard& board) {
    m_Board = board;
    for (int token = 0; token < TokenBoard::kTokens; ++token) {
        Node& node = TriggerNode(token);
        PutOn(node, *m_MoveTrans[board.PlaceOf(token)]);
    }
}

void LockLightOn::Describe(Schema<LockLightOn>& schema) {
    schema.Extends<LockBase>().Field("replaceSprites", &LockLightOn::m_ReplaceSprites);
}

void LockLightOn::Btn_TriggerClick(int cell) {
    m_Board.Tap(cell);
    Show(m_Board);
    if (m_Board.IsSolved()) LockOpen();
}

void LockLightOn::Show(const LightBoard& board) {
    // After a tap this assigns the board to itself, which changes nothing; for the start and
    // solved layouts it replaces the state.
    m_Board = board;
    for (int cell = 0; cell < LightBoard::kCells; ++cell)
        m_Triggers.at(cell)->SetSprite(m_ReplaceSprites[board.IsOn(cell) ? 0 : 1]);
}

void M8Game5::Describe(Schema<M8Game5>& schema) {
    schema.Extends<LockBase>().Field("TrueSprite", &M8Game5::m_TrueSprite).Field("MoveImage", &M8Game5::m_MoveImage);
}

void M8Game5::Btn_TriggerClick(int button) {
    m_Board.Press(button);
    Show(m_Board);
    if (m_Board.IsSolved()) LockOpen();
}

void M8Game5::Show(const RotationBoard& board) {
    // Each picture is taken from a cell that shows it when solved: the solved board begins AABABC,
    // so A is at 0, B at 2 and C at 5. If Solved changes, these numbers must follow.
    constexpr std::array kSolvedCellOf{0, 2, 5};  // the pictures A, B and C
    m_Board = board;
    for (int cell = 0; cell < RotationBoard::kCells; ++cell)
        m_MoveImage[cell]->SetSprite(m_TrueSprite[kSolvedCellOf[board.PictureAt(cell) - 'A']]);
}

void M8Game8::Describe(Schema<M8Game8>& schema) {
    schema.Extends<LockBase>()
        .Field("trueOrderRectTransform", &M8Game8::m_TrueOrderRectTransform)
        .Field("key", &M8Game8::m_Key)
        .Field("beginKey", &M8Game8::m_BeginKey)
        .Field("TrueKey", &M8Game8::m_TrueKey)
        .Field("ShowImage", &M8Game8::m_ShowImage)
        .Field("value", &M8Game8::m_Value);
}

void M8Game8::Btn_TriggerClick(int tile) {
    if (!m_Selected) {
        m_Selected = tile;
        m_Triggers[tile]->SetColor({m_Value, m_Value, m_Value});
        return;
    }
    // The list holds a slot for each tile, so swapping two entries swaps two tiles: from 2, 0, 1,
    // taps on tiles 0 and 2 give 1, 0, 2. Tapping the same tile twice changes no slot and only
    // ends the selection.
    std::swap(m_Key.at(tile), m_Key.at(*m_Selected));
    Show(m_Key);
    if (m_Key != m_TrueKey) return;
    RevealPictures();
    LockOpen();
}

void M8Game8::OpenInit() {
    Minigame::OpenInit();
    RevealPictures();
}

void M8Game8::CloseInit() {
    // Has to happen before taps reorder m_Key, since ShowStart goes back to m_BeginKey.
    if (m_BeginKey.empty()) m_BeginKey = m_Key;
    Minigame::CloseInit();
}

// Only after a skip is there anything left to fade in.
void M8Game8::OnOpened() {
    ShowSolved();
    for (const Ref<Image>& picture : m_ShowImage) Extension::Show(*picture);
}

void M8Game8::Show(std::vector<int> slots) {
    m_Key = std::move(slots);
    // The tint is taken off while m_Selected still says which tile has it.
    if (m_Selected) m_Triggers[*m_Selected]->SetColor(kWhite);
    m_Selected.reset();
    for (int tile = 0; tile < std::ssize(m_Key); ++tile)
        PutOn(TriggerNode(tile), *m_TrueOrderRectTransform.at(m_Key[tile]));
}

void M8Game8::RevealPictures() const {
    for (const Ref<Image>& picture : m_ShowImage) Extension::Visiable(*picture);
}

}  // namespace lantern
