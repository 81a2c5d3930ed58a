#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace lantern {

class Bitmap;

// A picture that code reads and writes pixel by pixel. Pixel (0, 0) is the bottom-left one.
class Texture {
public:
    // Transparent all over.
    Texture(int width, int height);
    // From rows of straight red, green, blue and alpha bytes, the top row first.
    Texture(int width, int height, std::vector<unsigned char> rgba);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Outside the texture a read is transparent and a write is ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    // Shows what was written since the last call.
    void Apply();

    // In the form that the constructor takes.
    const std::vector<unsigned char>& Rgba() const { return m_Rgba; }

    // What is shown, for the renderer.
    const std::shared_ptr<Bitmap>& Applied() const { return m_Applied; }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }
    std::size_t Offset(int x, int y) const;

    int m_Width;
    int m_Height;
    std::vector<unsigned char> m_Rgba;
    std::shared_ptr<Bitmap> m_Applied;
    int m_FirstWrittenRow = 0;  // counted from the top
    int m_EndWrittenRow;
};

}  // namespace lantern
