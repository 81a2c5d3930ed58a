/*
 * Records what a frame draws, in the order of the calls, each item with the clip in force at that
 * moment. Every rectangle on the clip stack is already cut by those below it, so the top one is
 * the whole clip. Later pushes and pops leave recorded items alone.
 */
#include "engine/render/draw_list.h"

namespace lantern {
namespace {

Rect Within(const std::optional<Rect>& outer, const Rect& inner) {
    return outer ? outer->Intersection(inner) : inner;
}

}  // namespace

void DrawList::Add(ImageDraw image, const Material* material) {
    if (image.color.a <= 0) return;
    Item item{std::move(image), material ? material->State() : MaterialState{}, CurrentClip()};
    if (item.material.kind == MaterialKind::RectClip) item.clip = Within(item.clip, item.material.bounds);
    m_Items.push_back(std::move(item));
}

void DrawList::Add(TextDraw text) {
    if (text.layout && text.color.a > 0) m_Items.push_back({std::move(text), {}, CurrentClip()});
}

void DrawList::PushClip(const Rect& clip) {
    m_Clips.push_back(Within(CurrentClip(), clip));
}

// Needs a clip on the stack; popping an empty vector is undefined.
void DrawList::PopClip() {
    m_Clips.pop_back();
}

void DrawList::Clear() {
    m_Items.clear();
    m_Clips.clear();
}

std::optional<Rect> DrawList::CurrentClip() const {
    return m_Clips.empty() ? std::nullopt : std::optional(m_Clips.back());
}

}  // namespace lantern
