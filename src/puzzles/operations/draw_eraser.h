#pragma once

#include <array>
#include <memory>

#include "engine/ui/pointer.h"
#include "puzzles/operations/operation_base.h"

namespace lantern {

class Texture;

enum class DrawShape { Diamond, Circle };  // the diamond is an upright square

constexpr auto EnumNames(DrawShape) {
    return std::array{"Diamond", "Circle"};
}

enum class DrawType { Eraser, Draw };

constexpr auto EnumNames(DrawType) {
    return std::array{"Eraser", "Draw"};
}

// A picture that the player rubs in or scrapes away. Its step is done when a stroke ends with enough of it changed.
class OperationDrawEraser : public OperationBase, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Schema<OperationDrawEraser>& schema);

    void Init() override;
    void CompleteTween() override;
    void Complete() override;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void Update() override;
    void OnDisable() override { m_isEnter = false; }

private:
    Image& Surface() const;
    void Show(std::shared_ptr<Texture> texture) const;
    void Finish();
    void Stamp(Vec2 point, DrawShape shape);
    bool IsChangedEnough() const;

    DrawShape m_DrawShape = DrawShape::Circle;  // of a stroke's first stamp; the rest are squares
    DrawType m_DrawType = DrawType::Eraser;
    int m_BrushScale = 80;  // its width, in the picture's pixels
    float m_CompleteRate = 0.75f;
    Ref<Image> m_Image;  // the one on this node when there is none

    std::shared_ptr<Texture> m_regionTex;  // the whole picture
    std::shared_ptr<Texture> m_nowTex;     // what shows of it, while the step is not done
    bool m_isEnter = false;                // a stroke is under way
    Vec2 m_startPos{0};                    // how far it has come, in the node's own space
};

}  // namespace lantern
