#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "pack/drawing.h"
#include "pack/workshop.h"
#include "pack/yaml_value.h"

namespace lantern::Packing {

// A marked element of a drawing: a sprite, or an area, which has no pixels.
struct Layer {
    std::string name;  // in the bundle
    Location where;
    bool isSprite = false;
    const SourceFile* drawing = nullptr;
    Box view;  // of its drawing
    Box box;   // a sprite's is known once its job is done, as is its entry
    std::string entry;

    // From the middle of the drawing, with y up.
    Vec2 Centre() const;
    Vec2 Size() const { return {box.width, box.height}; }
};

// All the drawings of the content, and their layers by name.
class Gallery {
public:
    Gallery(const SourceTree& tree, const Workshop& workshop, Diagnostics& diagnostics);

    // Finds the layers, and gives the jobs that render the sprites among them.
    std::vector<Job> Plan();

    // The layer meant by "drawing#id" or by a data-name. Both throw when there is none.
    const Layer& FindLayer(const YamlValue& written) const;
    const Layer& FindSprite(const YamlValue& written) const;

    // By their names in the bundle.
    const std::map<std::string, const Layer*>& Sprites() const { return m_Sprites; }

private:
    void Survey(const SvgFile& file, std::vector<Job>& jobs);

    const Workshop& m_Workshop;
    Diagnostics& m_Diagnostics;
    SvgFiles m_Files;
    std::map<std::string, std::map<std::string, Layer>> m_Layers;  // by the file's address, then by id
    std::map<std::string, const Layer*> m_Sprites;
};

}  // namespace lantern::Packing
