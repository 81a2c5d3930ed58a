#pragma once

#include <memory>

#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace lantern {

class Material;

// Makes the heat haze of the image on its node shimmer.
class HotAir : public Component {
public:
    static void Describe(Schema<HotAir>& schema);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_XOffset = 0;
    float m_YOffset = 0;
    float m_Time = 1;
    float m_Power = 0;
    std::shared_ptr<Material> m_Material;
};

enum class ChacaterName {};

// A character who only counts the time they have been on stage.
class ChacaterBase : public Component {
public:
    static void Describe(Schema<ChacaterBase>& schema);

    void Update() override { m_timer += Time::Delta(); }

    ChacaterName m_ChacaterName{};
    float m_timer = 0;
};

}  // namespace lantern
