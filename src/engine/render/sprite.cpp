/*
 * Decodes WebP pictures straight from the bytes of a bundle, at whatever size is asked for.
 * Painting goes through Decode, which touches no shared state, while textures and alpha lookups go
 * through DecodeRgba at one pixel to the unit and keep what they get in mutable members. SizeAt
 * settles the pixel size for both ways. Separately, sprites that may be needed soon gather in a
 * list kept by the application until whoever draws takes them.
 */
#include "engine/render/sprite.h"

#include <cmath>
#include <unordered_set>
#include <utility>

#include <webp/decode.h>

#include "engine/application.h"
#include "engine/base/platform_log.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace lantern {
namespace {

// The largest texture that every graphics card takes.
constexpr int kMaxSide = 8192;

// `pictures` holds the addresses of the encoded bytes, so two sprites with the same picture are
// listed once. The listed sprites keep those bytes alive, so no address is reused meanwhile. Both
// members are filled and emptied together.
struct PrefetchState {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::unordered_set<const void*> pictures;
};

// Writes rows of 4 * width bytes without gaps, so `pixels` must have room for 4 * width * height
// bytes. After a failure some rows may already be written.
bool DecodeWebp(std::string_view webp, WEBP_CSP_MODE mode, PixelSize size, std::uint8_t* pixels) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(webp.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(bytes, webp.size(), &config.input) != VP8_STATUS_OK)
        return false;
    config.options.use_scaling = size != PixelSize{config.input.width, config.input.height};
    config.options.scaled_width = size.width;
    config.options.scaled_height = size.height;
    config.options.use_threads = true;
    config.output.colorspace = mode;
    // libwebp writes into the caller's memory, so it leaves no output buffer to free.
    config.output.is_external_memory = true;
    config.output.u.RGBA = {pixels, 4 * size.width, std::size_t{4} * size.width * size.height};
    return WebPDecode(bytes, webp.size(), &config) == VP8_STATUS_OK;
}

// libwebp decodes at the stored size and scales each row as it comes. It keeps a few rows of the stored picture
// whatever the format. A lossless picture is held whole as 32-bit pixels, since its bits may refer back to any pixel;
// a lossy one with alpha holds its alpha plane whole, twice, and the 32-bit pixels that the plane is unpacked from.
std::size_t WebpScratchBytes(std::string_view webp) {
    constexpr std::size_t kPerColumn = 256;
    constexpr std::size_t kLossless = 2;
    WebPBitstreamFeatures features;
    // A header that cannot be read makes DecodeWebp give up before it decodes, so nothing needs to
    // be set aside.
    if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &features) != VP8_STATUS_OK)
        return 0;
    const auto width = static_cast<std::size_t>(features.width);
    const std::size_t pixels = width * static_cast<std::size_t>(features.height);
    const std::size_t perPixel = features.format == kLossless ? 4 : features.has_alpha ? 6 : 0;
    // For 1000 by 500 pixels this is 256,000 bytes if lossy, 2,256,000 if lossless and 3,256,000
    // if lossy with alpha.
    return kPerColumn * width + perPixel * pixels;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::shared_ptr<const BundleFile> bundle, const std::string& name) {
    const auto record = bundle->ReadSprite(name);
    // The record points into the bundle, so the sprite takes the bundle as its storage.
    return record ? std::make_shared<Sprite>(name, *record, std::move(bundle)) : nullptr;
}

Sprite::Sprite(std::string name, SpriteRecord record, std::shared_ptr<const void> storage)
    : Asset(std::move(name)), m_Record(record), m_Storage(std::move(storage)) {}

float Sprite::AlphaAt(Vec2 point) const {
    // Written as a negation so that NaN gives 0 as well.
    if (!(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1)) return 0;
    if (m_Record.opaque) return 1;
    // The alpha is decoded at the first question and then kept. A corrupt picture leaves zeros
    // rather than an empty vector, so it is neither decoded nor reported again. No lock guards
    // this, so calls must not overlap.
    if (m_Alpha.empty()) {
        const auto rgba = DecodeRgba();
        m_Alpha.resize(rgba.size() / 4);
        for (std::size_t i = 0; i < m_Alpha.size(); ++i) m_Alpha[i] = rgba[4 * i + 3];
    }
    const auto [width, height] = SizeAt(1);
    const int x = std::min(static_cast<int>(point.x * width), width - 1);
    // Points count upwards and rows downwards. In a picture 50 high, y = 0 gives row 50, which is
    // held to 49, the last one.
    const int y = std::min(static_cast<int>((1 - point.y) * height), height - 1);
    return m_Alpha[static_cast<std::size_t>(y) * width + x] / 255.0f;
}

std::shared_ptr<Texture> Sprite::GetTexture() const {
    auto texture = m_Texture.lock();
    if (!texture) {
        const auto [width, height] = SizeAt(1);
        // Just a weak pointer is kept, so once the last holder lets go, the next call decodes
        // again.
        m_Texture = texture = std::make_shared<Texture>(width, height, DecodeRgba());
    }
    return texture;
}

std::shared_ptr<const Bitmap> Sprite::Decode(PixelSize size) const {
    auto bitmap =
        std::make_shared<Bitmap>(size, m_Record.opaque ? Bitmap::Format::Opaque : Bitmap::Format::Translucent);
    // MODE_bgrA gives premultiplied colours, unlike the MODE_RGBA of DecodeRgba.
    return DecodeWebp(m_Record.webp, MODE_bgrA, size, bitmap->Bytes(0)) ? bitmap : nullptr;
}

std::size_t Sprite::DecodingBytes() const {
    return WebpScratchBytes(m_Record.webp);
}

void Sprite::ReportCorrupt() const {
    PlatformLog::Error("The picture " + Name() + " is corrupt");
}

PixelSize Sprite::SizeAt(float pixelsPerUnit) const {
    // Rounded up, so that sprites which meet leave no gap, but not for a mere rounding error.
    const auto side = [&](float units) {
        // A side of 100.005 stays at 100, and 100.5 becomes 101. The limits are applied before the
        // cast, since a float too large for an int has no defined result.
        return static_cast<int>(std::fmin(std::fmax(std::ceil(units * pixelsPerUnit - 0.01f), 1), kMaxSide));
    };
    return {side(m_Record.width), side(m_Record.height)};
}

std::vector<unsigned char> Sprite::DecodeRgba() const {
    const PixelSize size = SizeAt(1);
    std::vector<unsigned char> rgba(std::size_t{4} * size.width * size.height);
    if (!DecodeWebp(m_Record.webp, MODE_RGBA, size, rgba.data())) {
        ReportCorrupt();
        std::ranges::fill(rgba, 0);
    }
    return rgba;
}

void Sprite::Prefetch(std::shared_ptr<const Sprite> sprite) {
    auto& state = App().Slot<PrefetchState>();
    if (sprite && state.pictures.insert(sprite->Record().webp.data()).second)
        state.sprites.push_back(std::move(sprite));
}

std::vector<std::shared_ptr<const Sprite>> Sprite::TakePrefetches() {
    auto& state = App().Slot<PrefetchState>();
    // Emptying the set along with the list lets a sprite be named again later.
    return state.sprites.empty() ? state.sprites : std::exchange(state, {}).sprites;
}

}  // namespace lantern
