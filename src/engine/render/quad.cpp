#include "engine/render/quad.h"

#include <cmath>

#include <glm/common.hpp>

namespace lantern {
namespace {

// How far ahead a quad is looked for before it counts as removed.
constexpr std::size_t kLookAhead = 256;
// Each area costs a walk over all quads, so near ones are joined: this many pixels may be painted needlessly.
constexpr long kJoinWaste = 4096;
constexpr std::size_t kMaxAreas = 24;

void AddArea(std::vector<PixelRect>& areas, PixelRect area) {
    if (area.Empty()) return;
    for (std::size_t i = 0; i < areas.size();) {
        const PixelRect both = area.Union(areas[i]);
        const bool join = !area.Intersection(areas[i]).Empty() || areas.size() >= kMaxAreas ||
                          both.Area() - area.Area() - areas[i].Area() < kJoinWaste;
        if (!join) {
            ++i;
            continue;
        }
        area = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    areas.push_back(area);
}

}  // namespace

int NearestPixel(float position) {
    constexpr float kFar = 1e6f;
    return static_cast<int>(std::floor(std::fmin(std::fmax(position, -kFar), kFar) + 0.5f));
}

void Quad::SetBitmap(std::shared_ptr<const Bitmap> whole) {
    bitmap = std::move(whole);
    revision = bitmap->Revision();
    sourceOrigin = {0, 0};
    sourceSize = Vec2(bitmap->Size().width, bitmap->Size().height);
}

bool Quad::Opaque() const {
    return Upright() && color >> 24 == 0xff && (!bitmap || bitmap->GetFormat() == Bitmap::Format::Opaque);
}

PixelRect Quad::Bounds() const {
    const Vec2 zero{0, 0};
    const float fringe = Upright() ? 0 : 2;
    const Vec2 low = origin + glm::min(across, zero) + glm::min(down, zero) - fringe;
    const Vec2 high = origin + glm::max(across, zero) + glm::max(down, zero) + fringe;
    return clip.Intersection({NearestPixel(low.x), NearestPixel(low.y), NearestPixel(high.x), NearestPixel(high.y)});
}

// Quads that appear in both frames in the same order paint the same; every other one marks its place as changed.
std::vector<PixelRect> ChangedAreas(std::span<const Quad> before, std::span<const Quad> after) {
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<PixelRect> areas;
    const auto changed = [&](std::span<const Quad> quads) {
        for (const Quad& quad : quads) AddArea(areas, quad.Bounds());
    };
    for (const Quad& quad : before) {
        const auto near = after.first(std::min(after.size(), kLookAhead));
        const auto skipped = static_cast<std::size_t>(std::ranges::find(near, quad) - near.begin());
        if (skipped == near.size()) {
            AddArea(areas, quad.Bounds());
            continue;
        }
        changed(after.first(skipped));
        after = after.subspan(skipped + 1);
    }
    changed(after);
    return areas;
}

}  // namespace lantern
