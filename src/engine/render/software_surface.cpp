/*
 * Paints quads with pixman into a frame that is kept from one call to the next, so only the
 * changed areas are touched. Each area is painted on its own: what lies hidden under an opaque
 * quad is skipped, and the rest is laid down from back to front, cut to the area. A quad becomes
 * up to three layers, a colour, a bitmap and an outline, which are combined in one pass where
 * pixman's single mask allows it. A tinted bitmap may need two passes, through a scratch bitmap
 * that all quads share.
 */
#include "engine/render/software_surface.h"

#include <array>
#include <cmath>

#include <pixman.h>

namespace lantern {
namespace {

struct ImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, ImageDeleter>;

// Tinting takes two passes, a band of rows at a time so that the second finds the first's pixels in the cache.
constexpr int kTintRows = 32;

// The image borrows the bitmap's memory, so the bitmap must outlive it. The const_cast lets one
// function serve both the sources and the target, which pixman writes to.
PixmanImage Wrap(const Bitmap& bitmap) {
    const auto format = bitmap.GetFormat() == Bitmap::Format::Coverage ? PIXMAN_a8 : PIXMAN_a8r8g8b8;
    return PixmanImage(pixman_image_create_bits(format, bitmap.Size().width, bitmap.Size().height,
                                                const_cast<Pixel*>(bitmap.Row(0)), bitmap.Stride()));
}

PixmanImage Solid(Pixel pixel) {
    // Multiplying by 0x101 widens 8 bits to 16 and keeps full at full: 0xff becomes 0xffff, and
    // 0x80 becomes 0x8080.
    const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 0xff) * 0x101); };
    const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    return PixmanImage(pixman_image_create_solid_fill(&color));
}

// An image, and the point of it that lands on the top-left pixel of the area being painted.
struct Layer {
    PixmanImage image;
    int x = 0;
    int y = 0;
};

// The area is in pixels of the target. An empty Layer as the mask means no mask.
void Composite(pixman_op_t op, const Layer& source, const Layer& mask, const Bitmap& target, const PixelRect& area) {
    pixman_image_composite32(op, source.image.get(), mask.image.get(), Wrap(target).get(), source.x, source.y, mask.x,
                             mask.y, area.left, area.top, area.Width(), area.Height());
}

bool ShowsWholeBitmap(const Quad& quad) {
    return quad.bitmap && quad.sourceSize == Vec2(quad.bitmap->Size().width, quad.bitmap->Size().height);
}

// The quad's bitmap, lined up with the screen. The mapping starts at the quad's own bounds, not at the area, so that a
// pixel comes out the same whichever area it is painted in.
Layer Sample(const Quad& quad, const PixelRect& area) {
    PixmanImage image = Wrap(*quad.bitmap);
    const Vec2 shift = quad.sourceOrigin - quad.origin;
    // At its own size and a whole number of pixels away, a bitmap is copied without filtering,
    // which keeps it sharp. With the quad at x = 10 and the source at 0, the shift is -10, so
    // screen column 10 reads bitmap column 0.
    if (quad.Upright() && Vec2(quad.across.x, quad.down.y) == quad.sourceSize && shift.x == std::floor(shift.x) &&
        shift.y == std::floor(shift.y)) {
        return {std::move(image), area.left + NearestPixel(shift.x), area.top + NearestPixel(shift.y)};
    }
    const PixelRect bounds = quad.Bounds();
    // pixman wants the way from the screen to the bitmap, so the matrix of `across` and `down` is
    // inverted. For 100 bitmap pixels shown 200 wide, upright, `toU` is (0.5, 0): one step on the
    // screen is half a step in the bitmap.
    const float determinant = quad.across.x * quad.down.y - quad.across.y * quad.down.x;
    const Vec2 toU = Vec2(quad.down.y, -quad.down.x) * (quad.sourceSize.x / determinant);
    const Vec2 toV = Vec2(-quad.across.y, quad.across.x) * (quad.sourceSize.y / determinant);
    const Vec2 start = Vec2(bounds.left, bounds.top) - quad.origin;
    const pixman_f_transform exact{{{toU.x, toU.y, quad.sourceOrigin.x + toU.x * start.x + toU.y * start.y},
                                    {toV.x, toV.y, quad.sourceOrigin.y + toV.x * start.x + toV.y * start.y},
                                    {0, 0, 1}}};
    pixman_transform_t transform;
    // pixman's fixed-point numbers hold no more than about 32767. A mapping beyond that is
    // replaced by a transparent layer.
    if (!pixman_transform_from_pixman_f_transform(&transform, &exact)) return {Solid(0)};
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // A turned bitmap fades into the nothing around it, which smooths its edges.
    if (quad.Upright() || !ShowsWholeBitmap(quad)) pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return {std::move(image), area.left - bounds.left, area.top - bounds.top};
}

// The outline of a turned quad, as a mask. Pieces of a bitmap get hard edges, since soft ones would show as seams.
Layer Outline(const Quad& quad, const PixelRect& area) {
    PixmanImage mask(
        pixman_image_create_bits(quad.bitmap ? PIXMAN_a1 : PIXMAN_a8, area.Width(), area.Height(), nullptr, 0));
    const auto corner = [&](Vec2 offset) {
        const Vec2 point = quad.origin + offset - Vec2(area.left, area.top);
        return pixman_point_fixed_t{pixman_double_to_fixed(point.x), pixman_double_to_fixed(point.y)};
    };
    // The two triangles share the diagonal from `across` to `down`. A triangular quad uses just
    // the first, the half at its origin.
    const std::array<pixman_triangle_t, 2> halves{
        {{corner({0, 0}), corner(quad.across), corner(quad.down)},
         {corner(quad.across), corner(quad.down), corner(quad.across + quad.down)}}};
    pixman_add_triangles(mask.get(), 0, 0, quad.triangle ? 1 : 2, halves.data());
    return {std::move(mask)};
}

}  // namespace

void SoftwareSurface::Paint(PixelSize size, std::span<const Quad> quads, std::span<const PixelRect> changed) {
    // A new frame holds nothing of the old picture, so the areas that come with a new size must
    // cover all of it. Renderer sees to that by passing the whole screen whenever the viewport
    // differs.
    if (size != m_Frame.Size()) {
        m_Frame = Bitmap(size, Bitmap::Format::Opaque);
        m_Tinted = Bitmap({size.width, kTintRows}, Bitmap::Format::Translucent);
    }
    for (const PixelRect& area : changed) PaintArea(quads, area);
}

void SoftwareSurface::PaintArea(std::span<const Quad> quads, const PixelRect& area) {
    // Searching from the top finds the last opaque quad that fills the area. If that is the fourth
    // of five, `last(2)` keeps it and the one above it. With no such quad the area is first made
    // black, or the old picture would shine through.
    const auto cover = std::find_if(quads.rbegin(), quads.rend(),
                                    [&](const Quad& quad) { return quad.Opaque() && quad.Bounds().Contains(area); });
    if (cover == quads.rend()) {
        Composite(PIXMAN_OP_SRC, {Solid(0xff000000)}, {}, m_Frame, area);
    } else {
        quads = quads.last(static_cast<std::size_t>(cover - quads.rbegin()) + 1);
    }
    for (const Quad& quad : quads) {
        const PixelRect part = quad.Bounds().Intersection(area);
        if (!part.Empty()) PaintQuad(quad, part);
    }
}

void SoftwareSurface::PaintQuad(const Quad& quad, const PixelRect& area) {
    const pixman_op_t op = quad.Opaque() ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    Layer color{Solid(quad.color)};
    // Here the bitmap is itself the mask, and the colour is painted through it.
    if (quad.bitmap && quad.bitmap->GetFormat() == Bitmap::Format::Coverage) {
        return Composite(op, color, Sample(quad, area), m_Frame, area);
    }
    // A turned quad that shows its whole bitmap needs no outline, since Sample already fades its
    // edges.
    const bool outlined = !quad.Upright() && !ShowsWholeBitmap(quad);
    Layer outline = outlined ? Outline(quad, area) : Layer{};
    if (!quad.bitmap) return Composite(op, color, outline, m_Frame, area);

    Layer picture = Sample(quad, area);
    if (quad.color == 0xffffffff) return Composite(op, picture, outline, m_Frame, area);
    // Colours are premultiplied, so white at half strength is 0x80808080, with all four bytes
    // equal. Such a colour can serve as a plain mask, unless the outline needs the one mask there
    // is.
    const bool onlyFaded = quad.color == (quad.color >> 24) * 0x01010101;
    if (onlyFaded && !outlined) return Composite(op, picture, color, m_Frame, area);

    // Makes the mask multiply red, green, blue and alpha each by its own value, which is what
    // tints the picture.
    pixman_image_set_component_alpha(color.image.get(), true);
    const Layer tinted{Wrap(m_Tinted)};
    for (int top = area.top; top < area.bottom; top += kTintRows) {
        // An area from row 10 to 80 is done as 10 to 42, 42 to 74 and 74 to 80. Each band
        // overwrites the top of the scratch bitmap, so nothing is left over from the one before.
        const PixelRect band{area.left, top, area.right, std::min(top + kTintRows, area.bottom)};
        Composite(PIXMAN_OP_SRC, picture, color, m_Tinted, {0, 0, band.Width(), band.Height()});
        Composite(op, tinted, outline, m_Frame, band);
        // Both layers are lined up with the top of the area and must move down with the band. The
        // colour is the same everywhere and stays.
        picture.y += kTintRows;
        outline.y += kTintRows;
    }
}

}  // namespace lantern
