#pragma once

#include <vector>

#include "engine/base/math.h"
#include "pack/gallery.h"
#include "pack/object_tree.h"

namespace lantern::Packing {

// An object's rectangle, in the terms of Node.
struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 at{0};
    Vec2 size{0};
    Vec2 scale{1};
    float rotation = 0;
};

// Works out the rectangles of a template's objects, so that what was drawn appears where it was drawn.
class Layout {
public:
    Layout(const ObjectTree& objects, const Gallery& gallery, Diagnostics& diagnostics);

    const Placement& operator[](std::size_t index) const { return m_Placements[index]; }

private:
    // A rectangle from the middle of the screen, with nothing turned or scaled.
    struct Frame {
        Vec2 centre;
        Vec2 size;

        Vec2 PointAt(Vec2 fraction) const { return centre + (fraction - 0.5f) * size; }
    };

    void Place(std::size_t index);
    Vec2 FromAnchor(std::size_t index, const Layer& layer, Vec2 point) const;
    Frame FrameOf(std::optional<std::size_t> index, Vec2 screen) const;

    const ObjectTree& m_Objects;
    const Gallery& m_Gallery;
    std::vector<Placement> m_Placements;
    std::vector<std::vector<const Layer*>> m_Layers;  // that each object names; the first gives its rectangle
};

}  // namespace lantern::Packing
