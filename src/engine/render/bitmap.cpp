/*
 * Stores pixels as rows of 32-bit words, makes a half-size copy on demand and writes PNG files.
 * The copy is cached until MarkChanged drops it and raises the revision. Code that writes through
 * Row or Bytes must therefore call MarkChanged afterwards, or Halved keeps giving the old picture.
 */
#include "engine/render/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include "engine/base/platform_log.h"

namespace lantern {
namespace {

// Two channels at a time: the gap between them holds the carry.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr Pixel kAlternate = 0x00ff00ff;
    const auto mean = [&](int shift) {
        // The added 2 in each channel rounds to nearest: 1, 2, 2 and 2 make 7, then 9, and 9 >> 2
        // is 2. The largest sum, 4 * 255 + 2 = 1022, stays clear of the next channel, 16 bits up.
        const Pixel sum = (a >> shift & kAlternate) + (b >> shift & kAlternate) + (c >> shift & kAlternate) +
                          (d >> shift & kAlternate) + 0x00020002;
        return (sum >> 2 & kAlternate) << shift;
    };
    return mean(0) | mean(8);
}

}  // namespace

// Coverage rows are padded to whole words: a width of 5 takes (5 + 3) / 4 = 2 words.
Bitmap::Bitmap(PixelSize size, Format format)
    : m_Size(size),
      m_Format(format),
      m_WordsPerRow(format == Format::Coverage ? (size.width + 3) / 4 : size.width),
      m_Words(static_cast<std::size_t>(m_WordsPerRow) * size.height) {}

void Bitmap::MarkChanged() {
    ++m_Revision;
    m_Halved.reset();
}

const std::shared_ptr<const Bitmap>& Bitmap::Halved() const {
    if (m_Halved) return m_Halved;
    // Odd sizes round up: a width of 5 gives 3, and the last column averages column 4 with itself.
    auto half = std::make_shared<Bitmap>(PixelSize{(m_Size.width + 1) / 2, (m_Size.height + 1) / 2}, m_Format);
    const PixelSize size = half->Size();
    for (int y = 0; y < size.height; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, m_Size.height - 1));
        Pixel* out = half->Row(y);
        for (int x = 0; x < size.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, m_Size.width - 1);
            out[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    m_Halved = std::move(half);
    return m_Halved;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(m_Words.size() * 3);
    for (const Pixel pixel : m_Words) {
        // Red comes first, as PNG_FORMAT_RGB expects. The colours stay multiplied by their alpha.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = m_Size.width;
    image.height = m_Size.height;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) return true;
    PlatformLog::Error(fmt::format("Cannot write {}: {}", path.string(), image.message));
    return false;
}

}  // namespace lantern
