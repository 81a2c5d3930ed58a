/*
 * Walks a token along a graph of nodes and opens the lock when it takes the junction's way down.
 * Step asks IsBarred, looks up the exit in the current node's Coordinate and tweens the token
 * there. A touch on a plate flips its gear, which changes what IsBarred answers to later steps.
 */
#include "puzzles/minigames/gear_path.h"

#include "engine/scene/schema.h"
#include "engine/tween/node_tweens.h"
#include "puzzles/minigames/places.h"
#include "shell/saves/game_data_manager.h"

namespace lantern {
namespace {

constexpr int kJunction = 1;  // the node between the start and the goal
constexpr float kHopSeconds = 0.3f;
constexpr float kGearSeconds = 0.5f;

}  // namespace

void Coordinate::Describe(Schema<Coordinate>& schema) {
    schema.Field("RightRectTransform", &Coordinate::m_RightRectTransform)
        .Field("LeftRectTransform", &Coordinate::m_LeftRectTransform)
        .Field("UpRectTransform", &Coordinate::m_UpRectTransform)
        .Field("DownRectTransform", &Coordinate::m_DownRectTransform)
        .Field("Right", &Coordinate::m_Right)
        .Field("Left", &Coordinate::m_Left)
        .Field("Up", &Coordinate::m_Up)
        .Field("Down", &Coordinate::m_Down);
}

Coordinate::Exit Coordinate::ExitTo(Way way) const {
    switch (way) {
        case Way::Right: return {m_RightRectTransform, m_Right};
        case Way::Left: return {m_LeftRectTransform, m_Left};
        case Way::Up: return {m_UpRectTransform, m_Up};
        case Way::Down: return {m_DownRectTransform, m_Down};
    }
    // Only a value outside the enum gets here; the empty exit has no place, so Step stays put.
    return {};
}

void GearCollision::Describe(Schema<GearCollision>& schema) {
    schema.Field("Axis", &GearCollision::m_Axis).Field("isColl", &GearCollision::m_IsColl);
}

void GearCollision::OnContact(Collider&) {
    // The state flips at once and the picture follows over half a second, so InMesh already gives
    // the new answer while the gear turns. The old tween is killed first, or a second touch in
    // that time would leave two pulling at the axis. With isColl false, one touch turns a
    // GearCollision from 90 to 0, and the next back to 90.
    m_IsColl = !m_IsColl;
    KillTweens(*m_Axis);
    TweenRotation(*m_Axis, Angle(m_IsColl), kGearSeconds);
}

void GearCollision::SetInMesh(bool inMesh) {
    m_IsColl = inMesh;
    KillTweens(*m_Axis);
    m_Axis->SetRotation(Angle(inMesh));
}

void GearGame::Describe(Schema<GearGame>& schema) {
    schema.Extends<LockBase>()
        .Field("m_Token", &GearGame::m_Token)
        .Field("MoveCoordinate", &GearGame::m_MoveCoordinate)
        .Field("gearIsRotate", &GearGame::m_GearIsRotate)
        .Field("gear1IsRotate", &GearGame::m_Gear1IsRotate)
        .Method("Right", &GearGame::Right)
        .Method("Left", &GearGame::Left)
        .Method("Up", &GearGame::Up)
        .Method("Down", &GearGame::Down);
}

// The sprite-wheel lock saves this key too, and may have done so since Init.
void GearGame::Awake() {
    if (InPlay() && GameDataManager::GetOpreationData(m_OpreationName)) OpenInit();
}

void GearGame::ShowStart() {
    // Node 0 stands where the junction's left exit points, so number and place are reset together.
    m_X = 0;
    PutOn(*m_Token, *m_MoveCoordinate.at(kJunction)->ExitTo(Way::Left).place);
}

void GearGame::ShowSolved() {
    m_Gear1IsRotate[1]->SetInMesh(true);
    PutOn(*m_Token, *m_MoveCoordinate.at(kJunction)->ExitTo(Way::Down).place);
}

bool GearGame::IsBarred(Way way) const {
    const auto leaves = [&](int node, Way by) { return m_X == node && way == by; };
    if (leaves(kJunction, Way::Right)) return !m_GearIsRotate[0]->InMesh();
    if (leaves(12, Way::Left)) return !m_GearIsRotate[1]->InMesh();
    // Both directions between 14 and 15 hang on the same gear.
    if (leaves(15, Way::Up) || leaves(14, Way::Down)) return !m_Gear1IsRotate[0]->InMesh();
    if (leaves(kJunction, Way::Down)) return !m_Gear1IsRotate[1]->InMesh();
    return false;
}

void GearGame::Step(Way way) {
    if (!InPlay() || IsBarred(way)) return;
    // Throws if a template's node number lies past the end of MoveCoordinate.
    const auto [place, node] = m_MoveCoordinate.at(m_X)->ExitTo(way);
    if (!place) return;
    // A quick player's last hop lands first, so that it cuts no corner and misses no plate.
    CompleteTweens(*m_Token);
    const Tween hop = TweenLocalPosition(*m_Token, PositionIn(*m_Token->Parent(), *place), kHopSeconds);
    if (m_X == kJunction && way == Way::Down) {
        BeginOpening();
        hop.OnComplete(*this, [this] { LockOpen(); });
    }
    if (node >= 0) m_X = node;
}

}  // namespace lantern
