/*
 * Paints quads through SDL's accelerated renderer, keeping one texture for each bitmap it has met.
 * Paint drops the textures of dead bitmaps, clears, draws the quads in order and presents. On the
 * way PaintQuad asks TextureOf for a texture, which is created on first use and uploaded again
 * when the bitmap's revision has changed. Colours are premultiplied throughout, so plain and
 * textured quads share one blend mode.
 */
#include <array>
#include <unordered_map>

#include "engine/host/sdl_handle.h"
#include "engine/host/window_surface.h"

namespace lantern {
namespace {

// The source is added as it is, over the target times one minus the source's alpha; colour already
// multiplied by alpha must not be multiplied again.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Upload(const Bitmap& bitmap, SDL_Texture* texture) {
    if (bitmap.GetFormat() != Bitmap::Format::Coverage) {
        SDL_UpdateTexture(texture, nullptr, bitmap.Row(0), bitmap.Stride());
        return;
    }
    Bitmap white(bitmap.Size(), Bitmap::Format::Translucent);
    for (int y = 0; y < bitmap.Size().height; ++y) {
        // Copies the coverage into all four channels: 0x80 becomes 0x80808080, premultiplied white
        // at about half strength, which the quad's colour then tints.
        for (int x = 0; x < bitmap.Size().width; ++x) white.Row(y)[x] = bitmap.Bytes(y)[x] * 0x01010101U;
    }
    Upload(white, texture);
}

// Paints every frame whole, as textured triangles. A bitmap's texture lasts as long as the bitmap does.
class GpuSurface : public WindowSurface {
public:
    explicit GpuSurface(SdlHandle<SDL_Renderer> renderer) : m_Renderer(std::move(renderer)) {}

    PixelSize Size() const override {
        PixelSize size;
        SDL_GetRendererOutputSize(m_Renderer.get(), &size.width, &size.height);
        return size;
    }

    void Paint(PixelSize, std::span<const Quad> quads, std::span<const PixelRect>) override {
        // The map is keyed by address, which a later bitmap may be given again. Dead entries must
        // go before any lookup, or the new bitmap would find the old one's texture.
        std::erase_if(m_Textures, [](const auto& entry) { return entry.second.bitmap.expired(); });
        // SDL does not promise to keep the last picture after a present, so the list of changed
        // rectangles is no use here.
        SDL_SetRenderDrawColor(m_Renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer.get());
        for (const Quad& quad : quads) PaintQuad(quad);
        SDL_RenderPresent(m_Renderer.get());
    }

private:
    struct Uploaded {
        std::weak_ptr<const Bitmap> bitmap;
        SdlHandle<SDL_Texture> texture;
        unsigned revision = 0;
    };

    SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
        const auto [entry, added] = m_Textures.try_emplace(bitmap.get());
        Uploaded& uploaded = entry->second;
        if (added) {
            uploaded.bitmap = bitmap;
            uploaded.texture.reset(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, bitmap->Size().width,
                                                     bitmap->Size().height));
            SDL_SetTextureBlendMode(uploaded.texture.get(), PremultipliedBlend());
            SDL_SetTextureScaleMode(uploaded.texture.get(), SDL_ScaleModeLinear);
        }
        // A bitmap painted on since its last upload has another revision, and its texture is
        // filled again without being recreated.
        if (added || uploaded.revision != bitmap->Revision()) Upload(*bitmap, uploaded.texture.get());
        uploaded.revision = bitmap->Revision();
        return uploaded.texture.get();
    }

    void PaintQuad(const Quad& quad) {
        SDL_Texture* texture = quad.bitmap ? TextureOf(quad.bitmap) : nullptr;
        // No texture could be made. Going on would paint a solid block where the picture belongs.
        if (quad.bitmap && !texture) return;
        // A plain quad has no bitmap to measure, and 1 keeps the division below harmless.
        const Vec2 size = quad.bitmap ? Vec2(quad.bitmap->Size().width, quad.bitmap->Size().height) : Vec2(1);
        // The colour is packed with alpha on top: 0xff336699 gives red 0x33, green 0x66 and blue
        // 0x99.
        const auto channel = [&](int shift) { return static_cast<Uint8>(quad.color >> shift); };
        const auto corner = [&](float x, float y) {
            const Vec2 position = quad.origin + quad.across * x + quad.down * y;
            // Scales pixels to the range 0 to 1 that SDL expects: column 64 of a bitmap 256 wide
            // is 0.25.
            const Vec2 source = (quad.sourceOrigin + quad.sourceSize * Vec2(x, y)) / size;
            return SDL_Vertex{{position.x, position.y},
                              {channel(16), channel(8), channel(0), channel(24)},
                              {std::clamp(source.x, 0.0f, 1.0f), std::clamp(source.y, 0.0f, 1.0f)}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
        // The first three indices are the triangle at the origin, all that a triangular quad uses.
        // The other three complete the parallelogram.
        constexpr std::array kOrder{0, 1, 2, 1, 3, 2};
        const SDL_Rect clip{quad.clip.left, quad.clip.top, quad.clip.Width(), quad.clip.Height()};
        SDL_RenderSetClipRect(m_Renderer.get(), &clip);
        SDL_RenderGeometry(m_Renderer.get(), texture, corners.data(), 4, kOrder.data(), quad.triangle ? 3 : 6);
    }

    // Must stay declared before m_Textures: members are destroyed in reverse, and SDL's textures
    // have to go before their renderer.
    SdlHandle<SDL_Renderer> m_Renderer;
    std::unordered_map<const Bitmap*, Uploaded> m_Textures;
};

}  // namespace

std::unique_ptr<WindowSurface> OpenGpuSurface(SDL_Window& window) {
    SdlHandle<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The renderer's own blend mode serves quads without a texture. Null means that there is no
    // accelerated renderer or that it cannot blend this way, and the handle then destroys what was
    // created.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
    return std::make_unique<GpuSurface>(std::move(renderer));
}

}  // namespace lantern
