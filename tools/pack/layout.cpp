/*
 * Turns the layout keys of each object, and the layers they name, into a Placement. The
 * constructor places the objects by index; ObjectTree puts parents before their children, so an
 * object's ancestors are done when FromAnchor and FrameOf read their placements. What is drawn
 * gives the first values, and the keys "at" and "size" then replace them.
 */
#include "pack/layout.h"

#include <algorithm>

namespace lantern::Packing {
namespace {

struct NamedAnchor {
    std::string_view name;
    // The lower left corner, then the upper right one, each as x and y in fractions of the parent,
    // with y up.
    std::array<float, 4> corners;
};

constexpr NamedAnchor kAnchors[] = {
    {"top-left", {0, 1, 0, 1}},    {"top", {.5, 1, .5, 1}},      {"top-right", {1, 1, 1, 1}},
    {"left", {0, .5, 0, .5}},      {"center", {.5, .5, .5, .5}}, {"right", {1, .5, 1, .5}},
    {"bottom-left", {0, 0, 0, 0}}, {"bottom", {.5, 0, .5, 0}},   {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
};

Vec2 ReadPair(const YamlValue& value) {
    const auto numbers = value.Numbers(2);
    return {numbers[0], numbers[1]};
}

void ReadAnchor(const YamlValue& anchor, Placement& placement) {
    std::array<float, 4> corners{};
    if (anchor.IsScalar()) {
        const auto* named = std::ranges::find(kAnchors, anchor.text, &NamedAnchor::name);
        if (named == std::end(kAnchors)) throw ContentError(anchor.Where(), "unknown anchor '{}'", anchor.text);
        corners = named->corners;
    } else {
        std::ranges::copy(anchor.Numbers(4), corners.begin());
    }
    placement.anchorMin = {corners[0], corners[1]};
    placement.anchorMax = {corners[2], corners[3]};
}

// The point between the two anchors that the pivot is measured from. Anchors at 0.2 and 0.6 with a
// pivot of 0.5 give 0.4; where both are equal, the pivot makes no difference.
Vec2 AnchorFraction(const Placement& placement) {
    return placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
}

}  // namespace

Layout::Layout(const ObjectTree& objects, const Gallery& gallery, Diagnostics& diagnostics)
    : m_Objects(objects), m_Gallery(gallery), m_Placements(objects.Size()), m_Layers(objects.Size()) {
    // An object that fails keeps the values set so far, and defaults for the rest, while the
    // others are still placed.
    for (std::size_t index = 0; index < objects.Size(); ++index) diagnostics.Attempt([&] { Place(index); });
}

void Layout::Place(std::size_t index) {
    const YamlValue& keys = m_Objects[index].keys;
    Placement& placement = m_Placements[index];
    // The order matters: the first of these keys that is present gives the rectangle. The others
    // are kept too, so that FromAnchor can find this object as kin in their drawings.
    for (const char* key : {"place", "area", "sprite"}) {
        if (const YamlValue* reference = keys.Find(key)) m_Layers[index].push_back(&m_Gallery.FindLayer(*reference));
    }
    const Layer* drawn = m_Layers[index].empty() ? nullptr : m_Layers[index].front();

    // The anchor and the pivot come before the position, because FromAnchor reads the anchors and
    // the pivot back from this placement.
    if (const YamlValue* anchor = keys.Find("anchor")) ReadAnchor(*anchor, placement);
    if (const YamlValue* pivot = keys.Find("pivot")) {
        // A pivot given as a layer is that layer's middle as a fraction of the drawn rectangle.
        // With the rectangle's middle at 100, a width of 200 and the mark at 150, it is 50 / 200 +
        // 0.5 = 0.75.
        placement.pivot = drawn && pivot->IsScalar()
                              ? (m_Gallery.FindLayer(*pivot).Centre() - drawn->Centre()) / drawn->Size() + 0.5f
                              : ReadPair(*pivot);
    }
    if (drawn) {
        // The point passed on is where the pivot lies on the drawn rectangle, not the middle of
        // it.
        const Vec2 at = FromAnchor(index, *drawn, drawn->Centre() + (placement.pivot - 0.5f) * drawn->Size());
        for (const int axis : {0, 1}) {
            if (placement.anchorMin[axis] != placement.anchorMax[axis]) continue;  // stretched: the anchors decide
            placement.at[axis] = at[axis];
            placement.size[axis] = drawn->Size()[axis];
        }
    }

    if (const YamlValue* at = keys.Find("at")) {
        const Layer* mark = at->IsScalar() ? &m_Gallery.FindLayer(*at) : nullptr;
        placement.at = mark ? FromAnchor(index, *mark, mark->Centre()) : ReadPair(*at);
    }
    if (const YamlValue* size = keys.Find("size")) {
        placement.size = size->IsScalar() ? m_Gallery.FindLayer(*size).Size() : ReadPair(*size);
    }
    if (const YamlValue* scale = keys.Find("scale")) {
        placement.scale = scale->IsScalar() ? Vec2(static_cast<float>(scale->Number())) : ReadPair(*scale);
    }
    if (const YamlValue* rotation = keys.Find("rotation")) placement.rotation = static_cast<float>(rotation->Number());
}

// The anchored position that puts the object's pivot on a point of the layer's drawing. The drawing stands for the
// screen, so what is anchored to an edge keeps the distance from it at which it was drawn.
Vec2 Layout::FromAnchor(std::size_t index, const Layer& layer, Vec2 point) const {
    const Vec2 screen(layer.view.width, layer.view.height);
    const auto parent = m_Objects[index].parent;

    // An ancestor that was moved from its place in the same drawing takes the object along.
    for (auto above = parent; above; above = m_Objects[*above].parent) {
        const auto kin = std::ranges::find(m_Layers[*above], layer.drawing, &Layer::drawing);
        if (kin == m_Layers[*above].end()) continue;
        const Vec2 pivot = m_Placements[*above].pivot;
        const Frame drawn{(*kin)->Centre(), (*kin)->Size()};
        // Adds how far the ancestor's pivot now is from where it was drawn: drawn at 100 and
        // placed at 130, it moves the point by 30. The nearest such ancestor is enough, since its
        // frame already holds the moves of those above it.
        point += FrameOf(above, screen).PointAt(pivot) - drawn.PointAt(pivot);
        break;
    }
    // On a screen 1920 wide, an object without a parent that is anchored "right" has its anchor at
    // 960, so a point drawn at 900 becomes -60.
    return point - FrameOf(parent, screen).PointAt(AnchorFraction(m_Placements[index]));
}

// Works its way up to the screen, whose middle is the origin, and builds each frame from its
// parent's.
Layout::Frame Layout::FrameOf(std::optional<std::size_t> index, Vec2 screen) const {
    if (!index) return {Vec2(0), screen};
    const Placement& placement = m_Placements[*index];
    const Frame parent = FrameOf(m_Objects[*index].parent, screen);
    // On a stretched axis the size is added to the span of the anchors: a full stretch in a parent
    // of 1000 with a size of -20 gives 980.
    const Vec2 size = (placement.anchorMax - placement.anchorMin) * parent.size + placement.size;
    // The position is that of the pivot, so half a size or less is added to reach the middle. With
    // a pivot of 0 and a width of 200, the middle lies 100 to the right.
    return {parent.PointAt(AnchorFraction(placement)) + placement.at + (0.5f - placement.pivot) * size, size};
}

}  // namespace lantern::Packing
