#pragma once

#include <string>
#include <vector>

#include "pack/catalogue.h"
#include "pack/yaml_value.h"

namespace lantern::Packing {

// A template in the form that engine/scene/template.h describes, and the sprites it names.
struct CompiledTemplate {
    std::string bytes;
    std::vector<const Layer*> sprites;
};

// `source` is a file with a `template:` line. The result is of no use once an error has been reported.
CompiledTemplate CompileTemplate(YamlValue source, const YamlFiles& pieces, const Catalogue& catalogue,
                                 Diagnostics& diagnostics);

}  // namespace lantern::Packing
