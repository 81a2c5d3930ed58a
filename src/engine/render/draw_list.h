#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"

namespace lantern {

class Sprite;
class TextLayout;

// A rectangle filled with a sprite, or with plain colour when there is none.
struct ImageDraw {
    std::shared_ptr<const Sprite> sprite;
    Rect rect;            // in the object's own space
    Transform transform;  // from there to world space
    Color color{1, 1, 1, 1};
    bool sliced = false;  // keep the sprite's borders at their size

    bool operator==(const ImageDraw&) const = default;
};

// Laid-out text. Layouts are compared by address, so keep one for as long as its text and box stay the same.
struct TextDraw {
    std::shared_ptr<const TextLayout> layout;
    Vec2 topLeft{};       // of the layout's box, in the object's own space
    Transform transform;  // from there to world space
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;      // in canvas units; 0 for none
    int visibleCharacters = -1;  // how many are shown, tags not counted; negative for all

    bool operator==(const TextDraw&) const = default;
};

// What a frame shows, back to front, as plain values: two equal lists give the same picture.
class DrawList {
public:
    struct Item {
        std::variant<ImageDraw, TextDraw> draw;
        MaterialState material;
        std::optional<Rect> clip;

        bool operator==(const Item&) const = default;
    };

    // What is wholly transparent is left out.
    void Add(ImageDraw image, const Material* material = nullptr);
    void Add(TextDraw text);

    // Until the matching pop, only what lies inside this rectangle of world space and all outer ones is shown.
    void PushClip(const Rect& clip);
    void PopClip();

    void Clear();
    const std::vector<Item>& Items() const { return m_Items; }

    bool operator==(const DrawList&) const = default;

private:
    std::optional<Rect> CurrentClip() const;

    std::vector<Item> m_Items;
    std::vector<Rect> m_Clips;
};

}  // namespace lantern
