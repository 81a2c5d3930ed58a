/*
 * Builds a texture of one colour by setting every pixel, row by row, then calling Apply once after
 * the last.
 */
#include "devtools/panel/dev_utility.h"

namespace lantern::Kestrin::Develope {

std::shared_ptr<Texture> DevUtility::CreateTexture(int x, int y, Color color) {
    auto texture = std::make_shared<Texture>(x, y);
    for (int row = 0; row < y; ++row) {
        for (int column = 0; column < x; ++column) texture->SetPixel(column, row, color);
    }
    texture->Apply();
    return texture;
}

}  // namespace lantern::Kestrin::Develope
