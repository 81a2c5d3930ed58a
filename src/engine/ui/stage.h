#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace lantern {

class DrawList;
class Graphic;
class Miniature;
class Node;

// How a node's graphics come to the screen, which it inherits from its parent.
struct Staging {
    Transform transform;       // from the node's own space to the world
    std::optional<Rect> clip;  // in world space
    Color tint;
    int sortingOrder = 0;
    bool inMiniature = false;  // seen in a miniature of its node, which takes no taps
};

// A component that, while enabled, changes the staging of its node and of everything below it.
class StagingModifier {
public:
    virtual void Modify(Staging& staging) const = 0;

protected:
    ~StagingModifier() = default;
};

// The scene's enabled graphics at this moment. Drawing and hit testing both go by it, so they cannot disagree. It must
// not be kept while the scene changes.
class Stage {
public:
    struct Entry {
        Graphic* graphic;
        Staging staging;
    };

    Stage();

    // Back to front: by sorting order, and then in tree order.
    const std::vector<Entry>& Entries() const { return m_Entries; }

    // The graphics that take taps at a point of the world, front first. Being transparent does not stop one.
    std::vector<Graphic*> Raycast(Vec2 point) const;

    // Adds all that can be seen.
    void Draw(DrawList& list) const;

private:
    void Collect(const Node& node, Staging staging);
    // The node's graphics and its children's, once its own transform is in the staging.
    void Gather(const Node& node, const Staging& staging);
    void Mirror(const Miniature& miniature, const Staging& staging);

    std::vector<Entry> m_Entries;
};

}  // namespace lantern
