#pragma once

#include <array>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "puzzles/minigames/minigame.h"
#include "puzzles/minigames/rules/light_board.h"
#include "puzzles/minigames/rules/rotation_board.h"
#include "puzzles/minigames/rules/token_board.h"

// The boards that are played by tapping. Each lays out its own start, so a template may leave the pieces anywhere and
// the cells with any picture.
namespace lantern {

// The token wheel, "LockGame2", which shows a TokenBoard. The template gives the seven tokens as m_Triggers, and
// MoveTrans: the hub and then the places 1 to 7. It opens on the tap after the last move.
class M8Game2Move : public Minigame {
public:
    static void Describe(Schema<M8Game2Move>& schema);

    M8Game2Move() : Minigame("LockGame2") {}

    void Btn_TriggerClick(int token) override;

private:
    void ShowStart() override { Show(TokenBoard::Start()); }
    void ShowSolved() override { Show(TokenBoard::Solved()); }
    void Show(const TokenBoard& board);

    std::array<Ref<Node>, TokenBoard::kPlaces> m_MoveTrans;
    TokenBoard m_Board = TokenBoard::Start();
    Tween m_Move;
};

// The light grid, "LockGame4", which shows a LightBoard. The template gives the 36 cells as m_Triggers, along the rows,
// and replaceSprites: a cell that is on, and one that is off.
class LockLightOn : public Minigame {
public:
    static void Describe(Schema<LockLightOn>& schema);

    LockLightOn() : Minigame("LockGame4") {}

    void Btn_TriggerClick(int cell) override;

private:
    void ShowStart() override { Show(LightBoard::Start()); }
    void ShowSolved() override { Show(LightBoard()); }
    void Show(const LightBoard& board);

    std::array<SpritePtr, 2> m_ReplaceSprites;
    LightBoard m_Board;
};

// The rotation board, "LockGame5", which shows a RotationBoard. The template gives its 16 buttons as m_Triggers, the 16
// cells as MoveImage, along the rows, and their solved pictures as TrueSprite: A A B A, B C C A, A C C B, A B A A.
class M8Game5 : public Minigame {
public:
    static void Describe(Schema<M8Game5>& schema);

    M8Game5() : Minigame("LockGame5") {}

    void Btn_TriggerClick(int button) override;

private:
    void ShowStart() override { Show(RotationBoard::Start()); }
    void ShowSolved() override { Show(RotationBoard::Solved()); }
    void Show(const RotationBoard& board);

    std::array<SpritePtr, RotationBoard::kCells> m_TrueSprite;
    std::array<Ref<Image>, RotationBoard::kCells> m_MoveImage;
    RotationBoard m_Board = RotationBoard::Start();
};

// The tile swap, "LockGame8": two tiles that are tapped in turn change places. The template gives the tiles as
// m_Triggers, the slots as trueOrderRectTransform, and for each tile its slot at the start (key) and when solved
// (TrueKey). A reset goes back to beginKey, or to key without one. ShowImage is transparent until it is solved.
class M8Game8 : public Minigame {
public:
    static void Describe(Schema<M8Game8>& schema);

    M8Game8() : Minigame("LockGame8") {}

    void Btn_TriggerClick(int tile) override;

private:
    void OpenInit() override;
    void CloseInit() override;
    void OnOpened() override;
    void ShowStart() override { Show(m_BeginKey); }
    void ShowSolved() override { Show(m_TrueKey); }
    void Show(std::vector<int> slots);
    void RevealPictures() const;

    std::vector<Ref<Node>> m_TrueOrderRectTransform;
    std::vector<int> m_Key;
    std::vector<int> m_BeginKey;
    std::vector<int> m_TrueKey;
    Images m_ShowImage;
    float m_Value = 0.6f;  // the grey of the selected tile
    std::optional<int> m_Selected;
};

}  // namespace lantern
