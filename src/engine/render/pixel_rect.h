/*
 * Sizes and rectangles in whole pixels, with the set operations used to clip and join areas.
 * Intersection of rectangles that lie apart yields crossed edges, which Empty recognises.
 */
#pragma once

#include <algorithm>

namespace lantern {

struct PixelSize {
    int width = 0;
    int height = 0;

    auto operator<=>(const PixelSize&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is the compiler's own
};

// Whole pixels, counted from the top-left corner. The right and bottom edges lie just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelRect Of(PixelSize size) { return {0, 0, size.width, size.height}; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    // Empty is asked first because two crossed sides, such as -2 and -2, would multiply to a
    // positive 4.
    long Area() const { return Empty() ? 0 : static_cast<long>(Width()) * Height(); }
    bool Contains(const PixelRect& other) const { return Intersection(other) == other; }

    PixelRect Intersection(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The smallest rectangle around both, so it may take in pixels of neither. An empty operand
    // still counts with its edges.
    PixelRect Union(const PixelRect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;
};

}  // namespace lantern
