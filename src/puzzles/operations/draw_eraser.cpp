/*
 * Lets the player rub a picture in or scrape it away by stamping a brush into a working texture.
 * Init keeps the full picture beside that working copy, and a scratch material shows the copy. A
 * press starts a stroke, Update extends it each frame, and the release measures the result and may
 * complete the step. Finishing drops both textures, after which presses are ignored.
 */
#include "puzzles/operations/draw_eraser.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace lantern {
namespace {

double AlphaSum(const Texture& texture) {
    const std::vector<unsigned char>& rgba = texture.Rgba();
    double sum = 0;
    // Alpha is the fourth byte of each RGBA pixel, so the walk starts at 3 and moves on by 4.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) sum += rgba[alpha];
    return sum;
}

}  // namespace

void OperationDrawEraser::Describe(Schema<OperationDrawEraser>& schema) {
    schema.Extends<OperationBase>()
        .Field("m_DrawShape", &OperationDrawEraser::m_DrawShape)
        .Field("m_DrawType", &OperationDrawEraser::m_DrawType)
        .Field("m_BrushScale", &OperationDrawEraser::m_BrushScale)
        .Field("m_CompleteRate", &OperationDrawEraser::m_CompleteRate)
        .Field("m_Image", &OperationDrawEraser::m_Image);
}

void OperationDrawEraser::Init() {
    if (IsDone()) return Complete();
    if (!Surface().GetSprite()) ThrowMissingReference();
    m_regionTex = Surface().GetSprite()->GetTexture();
    // Draw starts without pixel data and is filled in by the stamps, while Eraser starts from a
    // full copy to cut away.
    m_nowTex =
        std::make_shared<Texture>(m_regionTex->Width(), m_regionTex->Height(),
                                  m_DrawType == DrawType::Draw ? std::vector<unsigned char>() : m_regionTex->Rgba());
    Show(m_nowTex);
}

void OperationDrawEraser::CompleteTween() {
    OperationBase::CompleteTween();
    Finish();
}

void OperationDrawEraser::Complete() {
    OperationBase::Complete();
    Finish();
}

void OperationDrawEraser::OnPointerDown(const PointerEvent& pointer) {
    // The texture is tested first, so a finished picture does not bring up the caption about a
    // missing item.
    if (!m_nowTex || !AskForNeededItem()) return;
    m_isEnter = true;
    m_startPos = GetNode().WorldToLocal(pointer.position);
    Stamp(m_startPos, m_DrawShape);
}

void OperationDrawEraser::Update() {
    if (!m_isEnter) return;
    const Vec2 endPos = GetNode().WorldToLocal(Input::PointerPosition());
    Stamp(endPos, DrawShape::Diamond);
    // The stamp halfway closes gaps in quick strokes. With a brush of 80, a move of 160 pixels
    // along one axis puts the centres 80 apart, and the squares still meet.
    Stamp((m_startPos + endPos) * 0.5f, DrawShape::Diamond);
    m_startPos = endPos;
}

void OperationDrawEraser::OnPointerUp(const PointerEvent&) {
    // The flag is cleared before any test, so the stroke ends in each case. The item is checked
    // again because the selection may have changed since the press.
    if (!std::exchange(m_isEnter, false) || !HoldsNeededItem() || !IsChangedEnough()) return;
    DoStep(Gain::Quiet);
    CompleteTween();
}

Image& OperationDrawEraser::Surface() const {
    return m_Image ? *m_Image : *Ref(GetComponent<Image>());
}

void OperationDrawEraser::Show(std::shared_ptr<Texture> texture) const {
    if (!Surface().GetMaterial()) Surface().SetMaterial(std::make_shared<Material>(MaterialKind::Scratch));
    Surface().GetMaterial()->SetTexture("_RendTex", std::move(texture));
}

void OperationDrawEraser::Finish() {
    // No stroke may be under way here, since Stamp uses both textures without a check.
    m_regionTex = m_nowTex = nullptr;
    Show(nullptr);  // which leaves the whole sprite
    // Without a texture the whole sprite would show again, so an erased picture has to be switched
    // off.
    if (m_DrawType == DrawType::Eraser) Surface().SetEnabled(false);
}

void OperationDrawEraser::Stamp(Vec2 point, DrawShape shape) {
    const Rect rect = GetNode().LocalRect();
    const Vec2i size(m_nowTex->Width(), m_nowTex->Height());
    // Maps node space to pixels: in a rect from -100 to 100 on a texture 400 wide, x 0 gives 100 *
    // 400 / 200 = 200.
    const Vec2i centre((point - rect.min) * Vec2(size) / rect.Size());
    const int radius = m_BrushScale / 2;
    for (int y = std::max(centre.y - radius, 1); y <= std::min(centre.y + radius, size.y - 1); ++y) {
        for (int x = std::max(centre.x - radius, 1); x <= std::min(centre.x + radius, size.x - 2); ++x) {
            const Vec2i away = Vec2i(x, y) - centre;
            if (shape == DrawShape::Circle && away.x * away.x + away.y * away.y >= radius * radius) continue;
            // The colour comes from the full picture, not the working copy, so going over a spot
            // twice changes nothing more.
            const Color pixel = m_regionTex->GetPixel(x, y);
            m_nowTex->SetPixel(x, y, m_DrawType == DrawType::Draw ? pixel : pixel.WithAlpha(0));
        }
    }
    m_nowTex->Apply();
}

bool OperationDrawEraser::IsChangedEnough() const {
    const double coverage = AlphaSum(*m_nowTex) / AlphaSum(*m_regionTex);
    // Coverage is relative to the picture's own alpha. At a rate of 0.75, Draw needs more than 75%
    // present and Eraser less than 25% left.
    return m_DrawType == DrawType::Draw ? coverage > m_CompleteRate : coverage < 1 - m_CompleteRate;
}

}  // namespace lantern
