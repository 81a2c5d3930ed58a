/*
 * Scrolls the distortion of an image's material for as long as the component is enabled. Awake has
 * to fetch the material first, since OnEnable does nothing without one.
 */
#include "puzzles/missions/effects.h"

#include "engine/render/material.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic_tweens.h"
#include "engine/ui/image.h"

namespace lantern {

void HotAir::Describe(Schema<HotAir>& schema) {
    schema.Field("m_XOffset", &HotAir::m_XOffset)
        .Field("m_YOffset", &HotAir::m_YOffset)
        .Field("m_Time", &HotAir::m_Time)
        .Field("m_Power", &HotAir::m_Power);
}

void HotAir::Awake() {
    m_Material = Ref(GetComponent<Image>())->GetMaterial();
}

void HotAir::OnEnable() {
    if (!m_Material) return;
    m_Material->SetFloat("_DistortionPower", m_Power);
    // Linear easing keeps the speed even within a loop: with m_YOffset 2 and m_Time 4, Y gains 0.5
    // per unit of time.
    for (const auto& [name, end] : {std::pair{"_DistortionScrollY", m_YOffset}, {"_DistortionScrollX", m_XOffset}}) {
        m_Material->SetFloat(name, 0);
        TweenFloat(m_Material, name, end, m_Time).SetEase(Ease::Linear).SetLoops(kLoopForever);
    }
}

void HotAir::OnDisable() {
    // The loops have no end of their own, so they must be stopped here.
    KillTweens(m_Material);
}

void ChacaterBase::Describe(Schema<ChacaterBase>& schema) {
    schema.Field("m_ChacaterName", &ChacaterBase::m_ChacaterName).Field("m_timer", &ChacaterBase::m_timer);
}

}  // namespace lantern
