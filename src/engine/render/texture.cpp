/*
 * Keeps straight-alpha bytes for code to edit and a premultiplied bitmap to show. SetPixel changes
 * the bytes alone and widens a range of written rows; Apply converts just that range and marks the
 * bitmap changed. Callers count y from the bottom, while the bytes and the bitmap's rows run from
 * the top.
 */
#include "engine/render/texture.h"

#include "engine/render/bitmap.h"
#include "engine/render/pixel_color.h"

namespace lantern {

Texture::Texture(int width, int height) : Texture(width, height, {}) {}

Texture::Texture(int width, int height, std::vector<unsigned char> rgba)
    : m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)),
      m_Rgba(std::move(rgba)),
      m_Applied(std::make_shared<Bitmap>(PixelSize{m_Width, m_Height}, Bitmap::Format::Translucent)),
      m_EndWrittenRow(m_Height) {
    // Missing bytes become zero, which is transparent, and surplus ones are dropped. The range of
    // written rows starts as the whole height, so this first Apply fills the bitmap.
    m_Rgba.resize(std::size_t{4} * m_Width * m_Height);
    Apply();
}

Color Texture::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return {0, 0, 0, 0};
    const unsigned char* pixel = &m_Rgba[Offset(x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    unsigned char* pixel = &m_Rgba[Offset(x, y)];
    for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
    // With a height of 10, writing y = 3 marks row 6, and the end becomes 7, one past it.
    m_FirstWrittenRow = std::min(m_FirstWrittenRow, m_Height - 1 - y);
    m_EndWrittenRow = std::max(m_EndWrittenRow, m_Height - y);
}

void Texture::Apply() {
    if (m_FirstWrittenRow >= m_EndWrittenRow) return;
    for (int row = m_FirstWrittenRow; row < m_EndWrittenRow; ++row) {
        const unsigned char* in = &m_Rgba[Offset(0, m_Height - 1 - row)];
        Pixel* out = m_Applied->Row(row);
        for (int x = 0; x < m_Width; ++x, in += 4) out[x] = Premultiply(in[0], in[1], in[2], in[3]);
    }
    m_Applied->MarkChanged();
    m_FirstWrittenRow = m_Height;
    m_EndWrittenRow = 0;
}

std::size_t Texture::Offset(int x, int y) const {
    return 4 * (static_cast<std::size_t>(m_Height - 1 - y) * m_Width + x);
}

}  // namespace lantern
