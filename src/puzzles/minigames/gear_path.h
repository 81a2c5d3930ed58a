#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "puzzles/minigames/minigame.h"

namespace lantern {

// A node of the gear path. Each way out has a place, such as RightRectTransform, which is usually the next node's
// object, and the number of the node reached, such as Right. A way without a place is none.
class Coordinate : public Component {
public:
    static void Describe(Schema<Coordinate>& schema);

    enum class Way { Right, Left, Up, Down };

    struct Exit {
        Ref<Node> place;
        int node = -1;  // a negative one leaves the token's number as it is
    };

    Exit ExitTo(Way way) const;

private:
    Ref<Node> m_RightRectTransform;
    Ref<Node> m_LeftRectTransform;
    Ref<Node> m_UpRectTransform;
    Ref<Node> m_DownRectTransform;
    int m_Right = -1;
    int m_Left = -1;
    int m_Up = -1;
    int m_Down = -1;
};

// A gear that goes into or out of mesh whenever something touches the Collider on its own object, which is thus the
// trip plate. Axis, the gear that is seen, stands at 0 degrees in mesh and at 90 out of it; isColl says how it starts.
class GearCollision : public Component, public ContactHandler {
public:
    static void Describe(Schema<GearCollision>& schema);

    void Awake() override { SetInMesh(m_IsColl); }
    void OnContact(Collider& other) override;

    bool InMesh() const { return m_IsColl; }
    void SetInMesh(bool inMesh);  // at once

private:
    virtual float Angle(bool inMesh) const { return inMesh ? 0 : 90; }

    Ref<Node> m_Axis;
    bool m_IsColl = false;
};

// The same with the two angles exchanged.
class GearCollision1 : public GearCollision {
    float Angle(bool inMesh) const override { return inMesh ? 90 : 0; }
};

// The gear path, "GearGame": buttons that call Right, Left, Up and Down walk m_Token from node to node of
// MoveCoordinate. It starts as node 0 on node 1's left place, and node 1's down place is the goal. A reset leaves the
// gears as they are.
//
// gearIsRotate bars the way right from node 1 and left from 12. gear1IsRotate bars the way between 14 and 15, and down
// from 1. The token needs a Collider; that and each plate's should be about a third of a rail wide.
class GearGame : public Minigame {
public:
    static void Describe(Schema<GearGame>& schema);

    GearGame() : Minigame("GearGame") {}

    void Awake() override;

    void Right() { Step(Way::Right); }
    void Left() { Step(Way::Left); }
    void Up() { Step(Way::Up); }
    void Down() { Step(Way::Down); }

private:
    using Way = Coordinate::Way;

    void ShowStart() override;
    void ShowSolved() override;
    bool HasBanner() const override { return true; }

    bool IsBarred(Way way) const;
    void Step(Way way);

    Ref<Node> m_Token;
    std::vector<Ref<Coordinate>> m_MoveCoordinate;
    std::array<Ref<GearCollision>, 2> m_GearIsRotate;
    std::array<Ref<GearCollision1>, 2> m_Gear1IsRotate;
    int m_X = 0;  // the token's node
};

}  // namespace lantern
