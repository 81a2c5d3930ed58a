#pragma once

#include <string>

#include "engine/ui/pointer.h"

// One-line answers to a tap, for any object of a scene.
namespace lantern {

// Plays a paragraph.
class ComponentChargeChat : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<ComponentChargeChat>& schema);

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    std::string m_ParagraphId;
    bool m_IsSave = true;
};

// Shows a caption at the top.
class ComponentFloatingText : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<ComponentFloatingText>& schema);

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    std::string m_TextId;
};

// Raises the saved chapter, and never lowers it.
class ComponentSetChapter : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<ComponentSetChapter>& schema);

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    int m_ChapterIndex = 0;
};

// Saves a hint index, whatever it was before.
class ComponentSetTipIndex : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<ComponentSetTipIndex>& schema);

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    std::string m_TipIndex;
};

}  // namespace lantern
