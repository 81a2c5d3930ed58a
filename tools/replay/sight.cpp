#include "replay/sight.h"

#include <algorithm>
#include <array>

#include "engine/base/screen.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "puzzles/cursor_move.h"

namespace lantern {
namespace {

// Odd, so that the middle is among the points.
constexpr int kGridLines = 15;
constexpr int kCoarseGridLines = 3;
// A cue is tried at points over the middle of its picture, this much of it each way: its rim may overhang.
constexpr float kCueCore = 0.6f;
constexpr int kCueGridLines = 5;
// Where a picture is at least this opaque it is what the eye takes in there.
constexpr float kSeen = 0.5f;

bool IsCalled(const Node* node, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (!node || node->Name() != name.substr(slash + 1)) return false;
    return slash == std::string_view::npos || IsCalled(node->Parent(), name.substr(0, slash));
}

void FindNamed(const std::vector<Node*>& nodes, std::string_view name, std::vector<Node*>& found) {
    for (Node* node : nodes) {
        if (IsCalled(node, name)) found.push_back(node);
        FindNamed(node->Children(), name, found);
    }
}

// In tree order, the inactive ones too.
std::vector<Node*> Named(std::string_view name) {
    std::vector<Node*> found;
    FindNamed(Scene::Instance().Roots(), name, found);
    return found;
}

Node* Receiver(Node& hit, Gesture gesture) {
    if (gesture == Gesture::Tap) return FindReceiver<PointerClickHandler>(&hit);
    return gesture == Gesture::Drag ? FindReceiver<DragHandler>(&hit) : FindReceiver<ScrollHandler>(&hit);
}

// The part of its rectangle that is on the screen and not clipped away.
Rect VisibleBounds(const Stage::Entry& entry) {
    const Rect screen{Screen::Size() * -0.5f, Screen::Size() * 0.5f};
    const Rect bounds = entry.staging.transform.Bounds(entry.graphic->GetNode().LocalRect()).Intersection(screen);
    return entry.staging.clip ? bounds.Intersection(*entry.staging.clip) : bounds;
}

// The name of the sprite it shows, without its drawing's; empty for anything else.
std::string_view PictureName(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || !image->GetSprite()) return {};
    const std::string& name = image->GetSprite()->Name();
    return std::string_view(name).substr(name.rfind('#') + 1);
}

// What a player takes for a sign to tap or drag here: a way's arrow, a glint, something that bobs. The pointers on
// the pieces of a laser board only say which way they turn the beam.
bool IsCue(const Graphic& graphic) {
    if (graphic.GetNode().GetComponent<ComponentCursorMove>()) return true;
    return std::ranges::any_of(std::array{"arrow-", "glint", "gleam", "twinkle"},
                               [&](std::string_view word) { return PictureName(graphic).starts_with(word); });
}

// A way's arrow, bobbing or still, as against a glint, which marks whatever lies under it.
bool IsWayArrow(const Graphic& graphic) {
    return graphic.GetNode().GetComponentInParent<ComponentCursorMove>() || PictureName(graphic).starts_with("arrow-");
}

// How opaque a picture is at a point of the world. Texts hide too little to count.
float OpacityAt(const Stage::Entry& entry, Vec2 point) {
    const auto* image = dynamic_cast<const Image*>(entry.graphic);
    if (!image || !entry.staging.transform.Invertible()) return 0;
    if (entry.staging.clip && !entry.staging.clip->Contains(point)) return 0;
    const Rect rect = image->GetNode().LocalRect();
    const Vec2 local = entry.staging.transform.Inverse().Apply(point);
    if (rect.Empty() || !rect.Contains(local)) return 0;
    const float alpha = image->Alpha() * entry.staging.tint.a;
    return image->GetSprite() ? alpha * image->GetSprite()->AlphaAt((local - rect.min) / rect.Size()) : alpha;
}

const Node* TapOrDragReceiver(Node* node) {
    const Node* receiver = FindReceiver<PointerClickHandler>(node);
    return receiver ? receiver : FindReceiver<DragHandler>(node);
}

std::string WhyInactive(const Node& node) {
    const Node* cause = &node;
    while (cause->IsActiveSelf() && cause->Parent()) cause = cause->Parent();
    return cause->Path() + " is not active";
}

}  // namespace

Sight::Sight() {
    for (const auto& [graphic, staging] : m_Stage.Entries()) {
        const auto* image = dynamic_cast<const Image*>(graphic);
        if (!image || !image->GetMaterial() || image->GetMaterial()->Kind() != MaterialKind::Spotlight) continue;
        const MaterialState spotlight = image->GetMaterial()->State();
        m_Hole = Hole{image, staging.transform.Apply(spotlight.offset),
                      spotlight.strength * Length(staging.transform.xAxis)};
    }
}

bool Sight::IsActive(const std::string& name) {
    return std::ranges::any_of(Named(name), &Node::IsActiveInHierarchy);
}

bool Sight::IsShown(const std::string& name) const {
    return std::ranges::any_of(EntriesWithin(name), [](const Stage::Entry* entry) {
        const auto* text = dynamic_cast<const Text*>(entry->graphic);
        return entry->graphic->Alpha() > 0 && !VisibleBounds(*entry).Empty() && !(text && text->GetText().empty());
    });
}

std::vector<std::string> Sight::Texts(const std::string& name) const {
    std::vector<std::string> texts;
    for (const Stage::Entry* entry : EntriesWithin(name)) {
        if (const auto* text = dynamic_cast<const Text*>(entry->graphic)) texts.push_back(text->GetText());
    }
    return texts;
}

Sight::Aim Sight::AimAt(const std::string& name, Gesture gesture) const {
    std::vector<Node*> nodes = Named(name);
    if (nodes.empty()) return {std::nullopt, "nothing has that name"};
    if (!std::ranges::any_of(nodes, &Node::IsActiveInHierarchy)) return {std::nullopt, WhyInactive(*nodes.front())};
    Aim aim;
    for (const Node* node : nodes) {
        if (!aim.point && node->IsActiveInHierarchy()) aim = AimAt(*node, gesture, kGridLines);
    }
    return aim;
}

std::optional<Sight::WheelTurn> Sight::TurnTowards(const std::string& name) {
    for (const Node* node : Named(name)) {
        const auto* list = node->IsActiveInHierarchy() ? node->GetComponentInParent<ScrollView>() : nullptr;
        if (!list) continue;
        const Rect view = list->GetNode().WorldBounds();
        const float y = node->WorldBounds().Center().y;
        if (y < view.min.y || y > view.max.y) return WheelTurn{view.Center(), y < view.min.y ? 1.0f : -1.0f};
    }
    return std::nullopt;
}

std::optional<Vec2> Sight::RandomTarget(Gesture gesture, std::mt19937& dice) const {
    std::vector<const Node*> receivers;
    for (const Stage::Entry& entry : m_Stage.Entries()) {
        const bool tappable = entry.graphic->RaycastTarget() && !entry.staging.inMiniature;
        const Node* receiver = tappable ? Receiver(entry.graphic->GetNode(), gesture) : nullptr;
        if (receiver && std::ranges::count(receivers, receiver) == 0) receivers.push_back(receiver);
    }
    std::ranges::shuffle(receivers, dice);
    for (const Node* receiver : receivers) {
        if (const Aim aim = AimAt(*receiver, gesture, kCoarseGridLines); aim.point) return aim.point;
    }
    return std::nullopt;
}

std::vector<Sight::IdleCue> Sight::IdleCues() const {
    std::vector<IdleCue> idle;
    const std::vector<Stage::Entry>& entries = m_Stage.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Stage::Entry& cue = entries[index];
        if (!IsCue(*cue.graphic)) continue;
        const Rect bounds = VisibleBounds(cue);
        if (bounds.Empty()) continue;
        // A cue drawn as part of a way or a thing invites the tap that it takes. Off its area, something else that
        // answers would only be mistaken for it; a cover drawn over the area answers for it while it is shut.
        // One seen in a miniature is only a picture of it, which answers as the miniature does.
        Node& cueNode = cue.graphic->GetNode();
        const Node* owner = cue.staging.inMiniature ? nullptr : TapOrDragReceiver(&cueNode);
        // An arrow drawn apart from its way could come to lie over anything that answers, and pass for it.
        const bool apart = !owner && !cue.staging.inMiniature && IsWayArrow(*cue.graphic);
        const auto isOwnArea = [&](Graphic* under) {
            const Node* receiver = TapOrDragReceiver(&under->GetNode());
            return receiver && cueNode.IsWithin(*receiver);
        };
        for (int cell = 0; cell < kCueGridLines * kCueGridLines; ++cell) {
            const Vec2 steps = Vec2i(cell % kCueGridLines, cell / kCueGridLines) - kCueGridLines / 2;
            const Vec2 point = bounds.Center() + bounds.Size() * kCueCore * steps / float(kCueGridLines - 1);
            if (!IsSeenAt(index, point)) continue;
            if (apart) {
                idle.push_back({.path = cueNode.Path(), .point = point, .apart = true});
                break;
            }
            Graphic* hit = Hit(point, cueNode);
            Node* node = hit ? &hit->GetNode() : nullptr;
            const bool onOwner = !owner || std::ranges::any_of(m_Stage.Raycast(point), isOwnArea);
            if (TapOrDragReceiver(node) && onOwner) continue;
            idle.push_back({cueNode.Path(), point, node ? node->Path() : "", onOwner ? "" : owner->Path()});
            break;
        }
    }
    return idle;
}

// Whether the picture of that entry is what shows at the point: opaque there, with nothing opaque drawn over it.
bool Sight::IsSeenAt(std::size_t entry, Vec2 point) const {
    const std::vector<Stage::Entry>& entries = m_Stage.Entries();
    if (OpacityAt(entries[entry], point) < kSeen) return false;
    const Node& cue = entries[entry].graphic->GetNode();
    return std::none_of(entries.begin() + std::ptrdiff_t(entry) + 1, entries.end(), [&](const Stage::Entry& above) {
        return !above.graphic->GetNode().IsWithin(cue) && OpacityAt(above, point) >= kSeen;
    });
}

std::vector<const Stage::Entry*> Sight::EntriesWithin(const std::string& name) const {
    const std::vector<Node*> nodes = Named(name);
    std::vector<const Stage::Entry*> entries;
    for (const Stage::Entry& entry : m_Stage.Entries()) {
        const auto holds = [&](const Node* node) { return entry.graphic->GetNode().IsWithin(*node); };
        if (!entry.staging.inMiniature && std::ranges::any_of(nodes, holds)) entries.push_back(&entry);
    }
    return entries;
}

// A target that answers the gesture must be the one to get it; otherwise a part of it that answers will do; and where
// none does, any of its graphics.
Sight::Aim Sight::AimAt(const Node& target, Gesture gesture, int gridLines) const {
    const auto rank = [&](Graphic& graphic) {
        const Node* receiver = Receiver(graphic.GetNode(), gesture);
        return receiver == &target ? 2 : receiver && receiver->IsWithin(target) ? 1 : 0;
    };
    int wanted = 0;
    for (Graphic* graphic : target.GetComponentsInChildren<Graphic>()) {
        if (graphic->Enabled() && graphic->RaycastTarget()) wanted = std::max(wanted, rank(*graphic));
    }

    std::string obstacle;
    for (const Vec2 point : PointsOver(target, gridLines)) {
        Graphic* hit = Hit(point, target);
        if (!hit) continue;
        if (hit->GetNode().IsWithin(target) && rank(*hit) == wanted) return {point, {}};
        if (obstacle.empty()) obstacle = hit->GetNode().Path() + " is in the way";
    }
    return {std::nullopt, obstacle.empty() ? target.Path() + " takes no taps anywhere on the screen" : obstacle};
}

std::vector<Vec2> Sight::PointsOver(const Node& target, int gridLines) const {
    std::vector<Vec2> points;
    for (const Stage::Entry& entry : m_Stage.Entries()) {
        if (!entry.graphic->RaycastTarget() || entry.staging.inMiniature || !entry.graphic->GetNode().IsWithin(target))
            continue;
        Rect bounds = VisibleBounds(entry);
        if (m_Hole) {
            const Rect lit = bounds.Intersection({m_Hole->center - m_Hole->radius, m_Hole->center + m_Hole->radius});
            if (!lit.Empty() && !m_Hole->layer->GetNode().IsWithin(target)) bounds = lit;
        }
        if (bounds.Empty()) continue;
        const auto first = std::ssize(points);
        for (int cell = 0; cell < gridLines * gridLines; ++cell) {
            const Vec2 steps = Vec2i(cell % gridLines, cell / gridLines) - gridLines / 2;
            points.push_back(bounds.Center() + bounds.Size() * steps / static_cast<float>(gridLines));
        }
        std::ranges::stable_sort(points.begin() + first, points.end(), {},
                                 [&](Vec2 point) { return Length(point - bounds.Center()); });
    }
    return points;
}

// Inside its hole the dark layer hands the pointer to whichever object beneath it the tutorial is pointing out.
Graphic* Sight::Hit(Vec2 point, const Node& target) const {
    const std::vector<Graphic*> hits = m_Stage.Raycast(point);
    if (hits.empty()) return nullptr;
    if (m_Hole && hits.front() == m_Hole->layer && Length(point - m_Hole->center) < m_Hole->radius) {
        const auto beneath = std::ranges::find_if(hits, [&](Graphic* hit) { return hit->GetNode().IsWithin(target); });
        if (beneath != hits.end()) return *beneath;
    }
    return hits.front();
}

}  // namespace lantern
