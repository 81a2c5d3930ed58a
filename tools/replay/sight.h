#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/stage.h"

namespace lantern {

enum class Gesture { Tap, Drag, Scroll };

// The screen of one frame as a player sees it. Objects go by their name or by the end of their path, "Box/Lid".
class Sight {
public:
    // The round hole of the tutorial's dark layer, through which it lets the pointer pass.
    struct Hole {
        const Graphic* layer = nullptr;
        Vec2 center{0};
        float radius = 0;

        bool operator==(const Hole&) const = default;
    };

    // A point of the world, or else why there is none.
    struct Aim {
        std::optional<Vec2> point;
        std::string obstacle;
    };

    // A cue, and where a tap on it gets to nothing that answers.
    struct IdleCue {
        std::string path;
        Vec2 point;
        std::string hit;     // empty when the tap hits nothing at all
        std::string missed;  // what the cue is part of, when the point lies off its area; else empty
        bool apart = false;  // an arrow drawn apart from any way, which it is then taken for wherever it lies
    };

    // A turn of the wheel.
    struct WheelTurn {
        Vec2 point;
        float notchesDown;
    };

    Sight();

    static bool IsActive(const std::string& name);
    // Whether some of it, or of what is below it, is drawn on the screen.
    bool IsShown(const std::string& name) const;
    // The words of the texts on it and below it.
    std::vector<std::string> Texts(const std::string& name) const;

    const std::optional<Hole>& OpenHole() const { return m_Hole; }
    // For a hole that is still closing in, which is as good as none.
    void IgnoreHole() { m_Hole.reset(); }

    // Where the gesture reaches the object through hit testing, as near to its middle as can be.
    Aim AimAt(const std::string& name, Gesture gesture) const;
    // What brings the object nearer, if it has scrolled out of its list.
    static std::optional<WheelTurn> TurnTowards(const std::string& name);
    // A point on any one of the things that would answer the gesture.
    std::optional<Vec2> RandomTarget(Gesture gesture, std::mt19937& dice) const;
    // The cues on the screen that invite a tap or a drag where it would go unanswered, or where it would go to
    // something other than what the cue is part of. A cue is an arrow, a glint or a gleam, or anything that bobs; it
    // counts only where it is seen.
    std::vector<IdleCue> IdleCues() const;

private:
    std::vector<const Stage::Entry*> EntriesWithin(const std::string& name) const;
    Aim AimAt(const Node& target, Gesture gesture, int gridLines) const;
    std::vector<Vec2> PointsOver(const Node& target, int gridLines) const;
    Graphic* Hit(Vec2 point, const Node& target) const;
    bool IsSeenAt(std::size_t entry, Vec2 point) const;

    Stage m_Stage;
    std::optional<Hole> m_Hole;
};

}  // namespace lantern
