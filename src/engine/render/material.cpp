/*
 * Stores a material's values by name in three maps, one for each type, and condenses them into a
 * MaterialState for drawing. The setters accept any name, whatever the kind; State reads only the
 * names that belong to the current kind and leaves the other members at their defaults.
 */
#include "engine/render/material.h"

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace lantern {
namespace {

template <class Map>
typename Map::mapped_type ValueOrZero(const Map& map, std::string_view name) {
    // Unlike operator[], find adds no entry for an unknown name. A texture never set comes back as
    // a null pointer.
    const auto found = map.find(name);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

void Material::Describe(Schema<Material>& schema) {
    schema.Field("kind", &Material::m_Kind);
}

float Material::GetFloat(std::string_view name) const {
    return ValueOrZero(m_Floats, name);
}

void Material::SetFloat(std::string_view name, float value) {
    m_Floats[std::string(name)] = value;
}

Vec2 Material::GetVector(std::string_view name) const {
    return ValueOrZero(m_Vectors, name);
}

void Material::SetVector(std::string_view name, Vec2 value) {
    m_Vectors[std::string(name)] = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return ValueOrZero(m_Textures, name);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    m_Textures[std::string(name)] = std::move(value);
}

MaterialState Material::State() const {
    MaterialState state;
    state.kind = m_Kind;
    switch (m_Kind) {
        case MaterialKind::Default: break;
        case MaterialKind::Spotlight:
            state.offset = GetVector("_Center");
            // Names must match those given to the setters letter for letter; a radius stored under
            // another spelling is not read, and the strength stays zero.
            state.strength = GetFloat("_Silder");
            break;
        case MaterialKind::Scratch:
            if (const auto texture = GetTexture("_RendTex")) {
                state.surface = texture->Applied();
                // States compare surfaces by pointer, so the revision is what sets two states
                // apart when they hold the same bitmap with changed content.
                state.revision = state.surface->Revision();
            }
            break;
        case MaterialKind::HeatHaze:
            state.offset = {GetFloat("_DistortionScrollX"), GetFloat("_DistortionScrollY")};
            state.strength = GetFloat("_DistortionPower");
            break;
        case MaterialKind::RectClip:
            state.bounds = {{GetFloat("_MinX"), GetFloat("_MinY")}, {GetFloat("_MaxX"), GetFloat("_MaxY")}};
            break;
    }
    return state;
}

}  // namespace lantern
