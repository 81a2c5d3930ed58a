#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/drawing.h"

namespace lantern::Packing {

// An <svg> element that paints `layers` of the drawing, less the elements in `hidden`, and holds just the definitions
// they reach. It depends on no file, so it serves both as what is rendered and as the key to the result.
std::string Excerpt(const Drawing& drawing, const std::vector<pugi::xml_node>& layers,
                    const std::set<pugi::xml_node>& hidden = {});

}  // namespace lantern::Packing
