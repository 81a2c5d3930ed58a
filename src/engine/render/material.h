#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace lantern {

class Bitmap;
class Texture;
template <class T>
class Schema;

enum class MaterialKind {
    Default,
    // Fills the image's rectangle with its colour, but for a round hole of radius "_Silder" at "_Center", both in the
    // image's own space.
    Spotlight,
    // Shows the texture "_RendTex", once there is one, in place of the sprite.
    Scratch,
    // Ripples the sprite by up to "_DistortionPower" canvas units. "_DistortionScrollY" moves the sideways ripples up
    // and "_DistortionScrollX" the upright ones; they count whole waves, so a loop to a whole number has no seam.
    HeatHaze,
    // Shows only what lies between "_MinX", "_MinY", "_MaxX" and "_MaxY" in world space.
    RectClip,
};

constexpr auto EnumNames(MaterialKind) {
    return std::array{"Default", "Spotlight", "Scratch", "HeatHaze", "RectClip"};
}

// All that drawing needs of a material at one moment.
struct MaterialState {
    MaterialKind kind = MaterialKind::Default;
    Vec2 offset{};       // the spotlight's centre, or the scroll of the haze
    float strength = 0;  // its radius, or the power
    Rect bounds;
    std::shared_ptr<const Bitmap> surface;
    unsigned revision = 0;

    bool operator==(const MaterialState&) const = default;
};

// A special way of drawing an image, steered by named values. One that was never set reads as zero.
class Material {
public:
    static void Describe(Schema<Material>& schema);

    Material() = default;
    explicit Material(MaterialKind kind) : m_Kind(kind) {}

    MaterialKind Kind() const { return m_Kind; }

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vec2 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec2 value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    MaterialState State() const;

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    MaterialKind m_Kind = MaterialKind::Default;
    Named<float> m_Floats;
    Named<Vec2> m_Vectors;
    Named<std::shared_ptr<Texture>> m_Textures;
};

}  // namespace lantern
