#pragma once

#include <set>
#include <string>
#include <utility>

#include "engine/scene/component_registry.h"
#include "pack/fonts.h"
#include "pack/gallery.h"
#include "pack/tables.h"

namespace lantern::Packing {

// Everything that a template may name.
struct Catalogue {
    const ComponentRegistry& registry;
    const Gallery& gallery;
    const Tables& tables;
    Fonts& fonts;
    std::set<std::pair<EntryKind, std::string>> assets;  // other than sprites
};

}  // namespace lantern::Packing
