#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/pixel_rect.h"

namespace lantern {

// A pixel as 0xAARRGGBB, its colour already multiplied by its alpha.
using Pixel = std::uint32_t;

constexpr Pixel Premultiply(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    const auto scaled = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(red) << 16 | scaled(green) << 8 | scaled(blue);
}

// Pixels in the form that is fastest to draw, the top row first.
class Bitmap {
public:
    enum class Format {
        Translucent,  // a `Pixel` each
        Opaque,       // the same, all with full alpha
        Coverage,     // a byte each: white with that alpha
    };

    // All zero.
    Bitmap(PixelSize size, Format format);

    PixelSize Size() const { return m_Size; }
    Format GetFormat() const { return m_Format; }
    int Stride() const { return m_WordsPerRow * static_cast<int>(sizeof(Pixel)); }

    Pixel* Row(int y) { return m_Words.data() + static_cast<std::size_t>(y) * m_WordsPerRow; }
    const Pixel* Row(int y) const { return m_Words.data() + static_cast<std::size_t>(y) * m_WordsPerRow; }
    std::uint8_t* Bytes(int y) { return reinterpret_cast<std::uint8_t*>(Row(y)); }
    const std::uint8_t* Bytes(int y) const { return reinterpret_cast<const std::uint8_t*>(Row(y)); }

    // Whoever writes to a bitmap that has been drawn says so.
    void MarkChanged();
    unsigned Revision() const { return m_Revision; }

    // A copy at half the size, made once, for drawing small without shimmer. Not for `Coverage`.
    const std::shared_ptr<const Bitmap>& Halved() const;

    // Without alpha. Logs an error line and gives false on failure.
    bool SavePng(const std::filesystem::path& path) const;

private:
    PixelSize m_Size;
    Format m_Format;
    int m_WordsPerRow;
    std::vector<Pixel> m_Words;
    unsigned m_Revision = 0;
    mutable std::shared_ptr<const Bitmap> m_Halved;
};

}  // namespace lantern
