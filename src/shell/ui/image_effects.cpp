/*
 * Holds two small helpers for images: one writes a node's world bounds into a material, the other
 * sets from which alpha an image takes hits.
 */
#include "shell/ui/image_effects.h"

#include "engine/render/material.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace lantern {

void ParticleMask::Describe(Schema<ParticleMask>& schema) {
    schema.Field("m_Material", &ParticleMask::m_Material).Method("Init", &ParticleMask::Init);
}

void ParticleMask::Init() {
    // Stored even without a material, or LateUpdate would call Init again each frame.
    m_Size = GetNode().Size();
    if (!m_Material) return;
    const Rect bounds = GetNode().WorldBounds();
    m_Material->SetFloat("_MinX", bounds.min.x);
    m_Material->SetFloat("_MinY", bounds.min.y);
    m_Material->SetFloat("_MaxX", bounds.max.x);
    m_Material->SetFloat("_MaxY", bounds.max.y);
}

void ParticleMask::LateUpdate() {
    // An empty m_Size differs from any size, so the first LateUpdate also runs Init. A move
    // without a change of size doesn't.
    if (m_Size != GetNode().Size()) Init();
}

void SetColor::Describe(Schema<SetColor>& schema) {
    schema.Field("yin", &SetColor::yin).Field("yang", &SetColor::yang);
}

void SetColor::Start() {
    for (const Ref<Image>& half : {yin, yang}) half->SetAlphaHitThreshold(0.1f);
}

}  // namespace lantern
