/*
 * Gives rendering tests an app with complete fonts, a shorthand for laying out text, and sprites
 * painted by a function. The constructor replaces the app's fonts before a test body runs, and
 * Layout reads them from the same slot. Sprites are encoded as lossless WebP, so tests can compare
 * exact colours after decoding.
 */
#pragma once

#include <webp/encode.h>

#include "engine/io/files.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite.h"
#include "support/app_test.h"

namespace lantern {

// An application whose fonts are whole, so that any text can be set, and a way to make sprites.
class RenderTest : public AppTest {
protected:
    RenderTest() { App().Slot<Fonts>() = Fonts(WholeFonts()); }

    static std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, Vec2 box) {
        return std::make_shared<TextLayout>(App().Slot<Fonts>(), text, style, box);
    }

    // `paint` gives 0xAARRGGBB for a pixel, counted from the top left.
    static SpritePtr MakeSprite(Vec2i size, const std::function<std::uint32_t(int x, int y)>& paint, float border = 0) {
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
        for (int i = 0; i < size.x * size.y; ++i) pixels.push_back(paint(i % size.x, i / size.x));
        std::uint8_t* encoded = nullptr;
        // On a little-endian machine, 0xAARRGGBB lies in memory as B, G, R, A, which is the order
        // this encoder takes.
        const std::size_t length = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()), size.x,
                                                          size.y, 4 * size.x, &encoded);
        const auto webp = std::make_shared<std::string>(reinterpret_cast<char*>(encoded), length);
        // The buffer belongs to libwebp's allocator, and its bytes have been copied by now.
        WebPFree(encoded);
        SpriteRecord record;
        // Sets the pixel size and the size in units together, at one unit per pixel.
        record.width = static_cast<float>(record.pixelWidth = size.x);
        record.height = static_cast<float>(record.pixelHeight = size.y);
        record.borders.fill(border);
        record.opaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
        record.webp = *webp;
        return std::make_shared<Sprite>("made", record, webp);
    }

private:
    static std::shared_ptr<const BundleFile> WholeFonts() {
        // Built on first use and shared by later tests in the process. A font that cannot be read
        // makes value() throw.
        static const auto kBundle = [] {
            BundleWriter writer;
            writer.Add(EntryKind::Font, std::string(kLatinFont),
                       ReadWholeFile("/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf").value());
            writer.Add(EntryKind::Font, std::string(kChineseFont),
                       ReadWholeFile("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc").value());
            return BundleFile::FromBytes(writer.Serialize(), "whole fonts");
        }();
        return kBundle;
    }
};

}  // namespace lantern
