#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/pixel_rect.h"
#include "pack/box.h"
#include "pack/diagnostics.h"

namespace lantern::Packing {

// The pixels of a part of a drawing.
class Raster {
public:
    // Paints the part `window` of an excerpt. The cost goes with the number of pixels, whatever the drawing's size.
    Raster(const std::string& excerpt, const Box& window, int width, int height, const Location& where);

    const Box& Window() const { return m_Window; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Around every pixel that is not wholly transparent; nothing when there is none.
    std::optional<PixelRect> Painted() const;
    bool IsOpaque() const;

    void Crop(const PixelRect& kept);

    std::string EncodeWebp() const;
    void SavePng(const std::filesystem::path& path);

private:
    Box m_Window;
    int m_Width;
    int m_Height;
    std::vector<std::uint32_t> m_Pixels;  // premultiplied ARGB
};

// Both render at the sprites' resolution. The first gives what the excerpt paints within `view`, if anything.
std::optional<Raster> RenderCropped(const std::string& excerpt, const Box& view, const Location& where);
Raster RenderBox(const std::string& excerpt, const Box& box, const Location& where);

}  // namespace lantern::Packing
