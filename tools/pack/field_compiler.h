#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "pack/catalogue.h"
#include "pack/object_tree.h"

namespace lantern::Packing {

// Checks the fields written on one object against their types, and turns names into what they stand for.
class FieldCompiler {
public:
    FieldCompiler(const Catalogue& catalogue, const ObjectTree& objects, std::size_t self, Diagnostics& diagnostics)
        : m_Catalogue(catalogue), m_Objects(objects), m_Self(self), m_Diagnostics(diagnostics) {}

    // A field that is wrong is reported and left out. `owner` names the type in those reports.
    nlohmann::json Fields(const YamlValue& written, const TypeInfo& type, std::string_view owner);

    // The sprites named so far.
    const std::vector<const Layer*>& Sprites() const { return m_Sprites; }

private:
    nlohmann::json Value(const YamlValue& written, const FieldType& type, const FieldInfo& field);
    nlohmann::json List(const YamlValue& written, const FieldType& type, const FieldInfo& field);
    nlohmann::json Vector(const YamlValue& written, std::size_t size) const;
    nlohmann::json Asset(const YamlValue& written, EntryKind kind);
    std::vector<std::size_t> Objects(const YamlValue& written, const FieldType& type) const;
    void AddCalls(const YamlValue& written, nlohmann::json& calls) const;
    void CheckName(const YamlValue& written, std::string_view names) const;

    const Catalogue& m_Catalogue;
    const ObjectTree& m_Objects;
    std::size_t m_Self;
    Diagnostics& m_Diagnostics;
    std::vector<const Layer*> m_Sprites;
};

}  // namespace lantern::Packing
