#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace lantern {

class Bitmap;

// Keeps ImGui's atlas to the sizes and characters that have been asked for, since whole CJK faces would never fit.
class GuiFonts {
public:
    // Null for a size that is not in the atlas yet.
    ImFont* Use(float size, std::u32string_view text);

    // Something was asked for that the atlas lacks.
    bool Stale() const { return m_Stale; }
    void Rebuild(ImFontAtlas& atlas);

    const std::shared_ptr<const Bitmap>& Picture() const { return m_Picture; }

private:
    std::map<int, ImFont*> m_BySize{{18, nullptr}};
    std::set<char32_t> m_Characters;  // beyond ASCII
    std::shared_ptr<const Bitmap> m_Picture;
    bool m_Stale = true;
};

}  // namespace lantern
