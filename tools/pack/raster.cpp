/*
 * Paints SVG excerpts with librsvg into a pixel buffer, cuts them to size and encodes them as WebP
 * or PNG. A raster remembers which window of the drawing it shows, and cropping changes the window
 * and the pixels together. RenderCropped looks for the tightest box around the paint, while
 * RenderBox gives exactly the box it was asked for.
 */
#include "pack/raster.h"

#include <algorithm>
#include <cmath>

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include "engine/io/bundle_file.h"
#include "pack/owned.h"

namespace lantern::Packing {
namespace {

constexpr double kScale = SpriteRecord::kPixelsPerUnit;
constexpr int kLargestSide = 8192;
constexpr float kWebpQuality = 92;

// A sketch has one pixel for this many each way.
constexpr int kSketchStep = 6;

// Pixels rendered around what is kept, for the faint edges a sketch misses and for filters that look sideways.
constexpr int kMargin = 18;

// The surface draws straight into the vector without owning it, so the vector must neither be
// resized nor destroyed while the surface lives.
Owned<cairo_surface_t, cairo_surface_destroy> SurfaceOver(std::vector<std::uint32_t>& pixels, int width, int height) {
    return Owned<cairo_surface_t, cairo_surface_destroy>(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
}

std::uint32_t Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

// Cairo stores colours multiplied by alpha, and WebP wants them plain. With alpha 128, a stored 64
// becomes (64 * 255 + 64) / 128 = 128. Adding half of alpha rounds to the nearest value, and the
// cap keeps a channel from spilling into the next one.
std::uint32_t Unpremultiply(std::uint32_t pixel) {
    const std::uint32_t alpha = Alpha(pixel);
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        straight |= std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

// Gives at least one pixel, even for an empty box. The upper bound applies before the cast, which
// is undefined for a double that does not fit an int; it is still far beyond kLargestSide, so the
// constructor refuses such a picture.
int PixelsFor(double units) {
    return static_cast<int>(std::clamp(std::ceil(units * kScale), 1.0, 1e6));
}

PixelRect Grow(const PixelRect& box, int margin, const PixelRect& limit) {
    return PixelRect{box.left - margin, box.top - margin, box.right + margin, box.bottom + margin}.Intersection(limit);
}

PixelRect Shift(const PixelRect& box, int x, int y) {
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

}  // namespace

Raster::Raster(const std::string& excerpt, const Box& window, int width, int height, const Location& where)
    : m_Window(window), m_Width(width), m_Height(height) {
    if (std::max(width, height) > kLargestSide) {
        throw ContentError(where, "a picture of {} by {} pixels is too large", width, height);
    }
    // The new pixels are zero, which is fully transparent, so anything the excerpt does not paint
    // stays that way.
    m_Pixels.resize(static_cast<std::size_t>(width) * height);

    // librsvg makes every filter and every translucent group as large as the outermost viewport, so that one is only
    // the window. The excerpt's own viewport, inside it, keeps percentages meaning what they do in the drawing.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        width, height, window.x, window.y, window.width, window.height, excerpt);

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    const auto surface = SurfaceOver(m_Pixels, width, height);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Both calls report through the same `error`. If the handle is null, rendering is skipped and
    // the reason from loading is kept.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> reason(error);
        throw ContentError(where, "cannot be rendered: {}", reason ? reason->message : "no reason given");
    }
    // Makes cairo finish its drawing before the vector is read directly.
    cairo_surface_flush(surface.get());
}

// The right and bottom edges are exclusive: a single painted pixel at (3, 5) gives {3, 5, 4, 6}.
// The box starts inside out, so the first painted pixel sets every edge, and a negative width at
// the end means that there was none.
std::optional<PixelRect> Raster::Painted() const {
    PixelRect painted{m_Width, m_Height, 0, 0};
    auto pixel = m_Pixels.begin();
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (Alpha(*pixel++) == 0) continue;
            painted = {std::min(painted.left, x), std::min(painted.top, y), std::max(painted.right, x + 1), y + 1};
        }
    }
    return painted.Width() > 0 ? std::optional(painted) : std::nullopt;
}

bool Raster::IsOpaque() const {
    return std::ranges::all_of(m_Pixels, [](std::uint32_t pixel) { return Alpha(pixel) == 255; });
}

// `kept` is in this raster's own pixels and has to lie within it, since the rows are copied
// unchecked.
void Raster::Crop(const PixelRect& kept) {
    std::vector<std::uint32_t> pixels;
    for (int y = kept.top; y < kept.bottom; ++y) {
        const auto row = m_Pixels.begin() + y * m_Width;
        pixels.insert(pixels.end(), row + kept.left, row + kept.right);
    }
    // Taken before the size changes below. If 200 pixels show 100 units, cutting 20 pixels from
    // the left moves the window by 10 units.
    const double unitsAcross = m_Window.width / m_Width;
    const double unitsDown = m_Window.height / m_Height;
    m_Window = {m_Window.x + kept.left * unitsAcross, m_Window.y + kept.top * unitsDown, kept.Width() * unitsAcross,
                kept.Height() * unitsDown};
    m_Width = kept.Width();
    m_Height = kept.Height();
    m_Pixels = std::move(pixels);
}

std::string Raster::EncodeWebp() const {
    std::vector<std::uint32_t> straight(m_Pixels.size());
    std::ranges::transform(m_Pixels, straight.begin(), Unpremultiply);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kWebpQuality) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("libwebp is not the version pack was built with");
    }
    config.method = 3;
    config.use_sharp_yuv = IsOpaque();  // it would mix the black of transparent pixels into the edges

    std::string webp;
    // Makes libwebp read `argb`, not its separate YUV planes.
    picture.use_argb = 1;
    picture.width = picture.argb_stride = m_Width;
    picture.height = m_Height;
    picture.argb = straight.data();
    picture.custom_ptr = &webp;
    // Called once for each piece of output; returning 1 tells the encoder to go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    // Frees what the encoder allocates within the picture, even when encoding throws. The pixels
    // in `straight` remain the vector's.
    const Owned<WebPPicture, WebPPictureFree> buffers(&picture);
    if (!WebPEncode(&config, &picture)) throw std::runtime_error("libwebp cannot encode a sprite");
    return webp;
}

// Cairo takes the premultiplied pixels as they are and converts them itself.
void Raster::SavePng(const std::filesystem::path& path) {
    const auto status = cairo_surface_write_to_png(SurfaceOver(m_Pixels, m_Width, m_Height).get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

std::optional<Raster> RenderCropped(const std::string& excerpt, const Box& view, const Location& where) {
    // `part` is in full-size pixels, and each pixel of the result covers `step` of them each way.
    // The window is widened to whole steps: 100 pixels at step 6 give 17, which cover 102, so the
    // picture is not squeezed.
    const auto render = [&](const PixelRect& part, int step) {
        const int width = (part.Width() + step - 1) / step;
        const int height = (part.Height() + step - 1) / step;
        const Box window{view.x + part.left / kScale, view.y + part.top / kScale, width * step / kScale,
                         height * step / kScale};
        return Raster(excerpt, window, width, height, where);
    };

    // A rough sketch tells where the layer lies, so that a small prop costs a small picture.
    const PixelRect whole{0, 0, PixelsFor(view.width), PixelsFor(view.height)};
    PixelRect part = whole;
    if (const auto rough = render(whole, kSketchStep).Painted()) {
        // Back to full-size pixels: sketch columns 2 to 4 become 12 to 24, and the margin makes
        // that 0 to 42, since the left edge stops at the drawing's.
        part = Grow({rough->left * kSketchStep, rough->top * kSketchStep, rough->right * kSketchStep,
                     rough->bottom * kSketchStep},
                    kMargin, whole);
    }
    if (part.Empty()) part = whole;

    // Runs at most twice, because with the whole view either return below is reached.
    for (;; part = whole) {
        Raster raster = render(part, 1);
        const auto painted = raster.Painted();
        if (!painted && part == whole) return std::nullopt;
        if (!painted) continue;

        // Paint that reaches an edge of the part may go on beyond it.
        const PixelRect placed = Shift(*painted, part.left, part.top);
        // Growing by one pixel gives different boxes only if the paint touches an edge of the part
        // that is not an edge of the whole. If the part and the paint both begin at 12, one box
        // begins at 12 and the other at 11, and the whole view is rendered instead.
        if (Grow(placed, 1, part) != Grow(placed, 1, whole)) continue;
        raster.Crop(*painted);
        return raster;
    }
}

Raster RenderBox(const std::string& excerpt, const Box& box, const Location& where) {
    const int width = PixelsFor(box.width);
    const int height = PixelsFor(box.height);
    // The margin in units, from the rounded pixel size, so that the box's edges fall exactly
    // between pixels. If 10 units take 100 pixels, 18 pixels are 1.8 units.
    const double marginAcross = kMargin * box.width / width;
    const double marginDown = kMargin * box.height / height;
    const Box window{box.x - marginAcross, box.y - marginDown, box.width + 2 * marginAcross,
                     box.height + 2 * marginDown};
    Raster raster(excerpt, window, width + 2 * kMargin, height + 2 * kMargin, where);
    // Cuts the margin off again. Transparent borders stay, so the result always covers the box.
    raster.Crop(Shift({0, 0, width, height}, kMargin, kMargin));
    return raster;
}

}  // namespace lantern::Packing
