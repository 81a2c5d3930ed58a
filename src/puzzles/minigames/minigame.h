#pragma once

#include <stdexcept>

#include "puzzles/drag_base.h"
#include "puzzles/lock_base.h"

namespace lantern {

// A lock that is a board with a starting layout and a solved one. Its triggers are its pieces or its buttons, and take
// taps while it is in play. A kind knows its own progress key, so a template need not give m_OpreationName.
class Minigame : public LockBase {
public:
    void LockReset() final;

protected:
    explicit Minigame(std::string key) { m_OpreationName = std::move(key); }

    void CloseInit() override;
    void OnOpened() override { ShowSolved(); }

    // Puts every piece where the game begins, at once; moves in flight and any selection are forgotten.
    virtual void ShowStart() = 0;

    Node& TriggerNode(int index) const { return m_Triggers.at(index)->GetNode(); }

private:
    void Begin();
};

class DragMinigame;

// The component on a trigger that is dragged. It tells its lock, and stays put unless that is in play.
class BoardPiece : public DragBase {
public:
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    // The anchored position that the template gave it.
    Vec2 BeginPos() const { return m_BeginPos; }
    // Holds the drag to the box between two opposite corners.
    void Confine(Vec2 corner, Vec2 opposite);

private:
    friend class DragMinigame;

    bool InPlay() const;

    Ref<DragMinigame> m_Lock;
    int m_Index = 0;
    Vec2 m_BeginPos{0};
};

// A board whose every trigger carries a BoardPiece.
class DragMinigame : public Minigame {
public:
    void Init(const std::vector<std::string>& parameters) override;

    // Of that trigger. The piece follows the pointer by itself.
    virtual void DragBegin(int index) = 0;
    virtual void DragMove(int /*index*/) {}
    virtual void DragEnd(int index) = 0;

protected:
    using Minigame::Minigame;

    int PieceCount() const { return static_cast<int>(m_Triggers.size()); }

    template <class Piece>
    Piece& PieceAt(int index) const {
        const Node& node = TriggerNode(index);
        if (auto* piece = node.GetComponent<Piece>()) return *piece;
        throw std::logic_error(node.Path() + " lacks the component of its board's pieces");
    }
};

}  // namespace lantern
