/*
 * Parses the drawings, finds their marked elements and renders the sprites among them. The
 * constructor loads the files in parallel; Plan then surveys each drawing into m_Layers, indexes
 * the sprites by name and returns the render jobs. Those jobs hold references into m_Layers, so
 * the Gallery must outlive them. FindLayer and FindSprite work only after Plan, and a sprite's box
 * and entry are filled in only when its job is delivered.
 */
#include "pack/gallery.h"

#include <algorithm>
#include <cstring>

#include "engine/io/bundle_file.h"
#include "pack/digest.h"
#include "pack/excerpt.h"
#include "pack/raster.h"

namespace lantern::Packing {
namespace {

constexpr std::string_view kEnding = ".svg";

// Change this with anything that changes how a sprite comes out, or the cache will hand back the old pictures.
constexpr std::string_view kSpriteRecipe = "sprite 1";

// The box the sprite was drawn in, then its record.
std::string RenderSprite(const std::string& excerpt, const Layer& layer, const std::optional<Box>& box) {
    // With a data-box the picture covers just that box; without one it is cropped to what is
    // painted.
    const auto raster = box ? RenderBox(excerpt, *box, layer.where) : RenderCropped(excerpt, layer.view, layer.where);
    if (!raster) throw ContentError(layer.where, "the sprite paints nothing; give it a data-box if that is meant");

    const Box drawn = box.value_or(raster->Window());
    const std::string webp = raster->EncodeWebp();
    SpriteRecord record;
    record.width = static_cast<float>(drawn.width);
    record.height = static_cast<float>(drawn.height);
    record.pixelWidth = static_cast<std::uint32_t>(raster->Width());
    record.pixelHeight = static_cast<std::uint32_t>(raster->Height());
    record.opaque = raster->IsOpaque();
    record.webp = webp;
    // The box travels with the record because the rendered string is all that AcceptSprite gets.
    // The box is raw memory, so a change to the layout of Box also changes what this string means.
    return std::string(reinterpret_cast<const char*>(&drawn), sizeof drawn) + record.Serialize();
}

// Takes apart what RenderSprite put together, and adds the borders, which are no part of the
// rendering.
void AcceptSprite(Layer& layer, std::string_view rendered, const std::vector<double>& borders) {
    std::memcpy(&layer.box, rendered.data(), sizeof layer.box);
    SpriteRecord record = SpriteRecord::Parse(rendered.substr(sizeof layer.box)).value();
    // Without a data-slice this list is empty and the record keeps the borders it was parsed with.
    std::ranges::copy(borders, record.borders.begin());
    const auto [left, top, right, bottom] = record.borders;
    // Borders may meet but not overlap: on a sprite 100 wide, 40 and 60 fit, while 60 and 50 make
    // 110 and are refused.
    if (std::ranges::min(record.borders) < 0 || left + right > record.width || top + bottom > record.height) {
        throw ContentError(layer.where, "data-slice does not fit a sprite of {} by {}", record.width, record.height);
    }
    layer.entry = record.Serialize();
}

Job SpriteJob(const Drawing& drawing, const SvgElement& element, Layer& layer) {
    for (auto above = element.node.parent(); above; above = above.parent()) {
        if (HasClass(above, "sprite")) throw ContentError(layer.where, "sprites do not nest");
    }
    std::optional<Box> box;
    if (element.node.attribute("data-box")) box = ReadBox(element, "data-box");
    std::vector<double> borders;
    if (element.node.attribute("data-slice")) borders = ReadNumbers(element, "data-slice", 4);

    std::string excerpt = Excerpt(drawing, {element.node});
    Job job;
    job.label = layer.name;
    // data-box is in the key because it changes the picture. data-slice is not, so new borders are
    // applied on delivery without rendering again.
    job.key = Fingerprint({kSpriteRecipe, excerpt, element.node.attribute("data-box").value()});
    job.weight = excerpt.size();
    // The excerpt is moved away here, so the key and the weight must be taken first. The layer is
    // held by reference, which is sound because elements of a std::map do not move.
    job.make = [excerpt = std::move(excerpt), &layer, box] { return RenderSprite(excerpt, layer, box); };
    job.deliver = [&layer, borders](const std::string& rendered) { AcceptSprite(layer, rendered, borders); };
    return job;
}

Box AreaBox(const SvgElement& element, const Location& where) {
    if (!IsNamed(element.node, "rect")) throw ContentError(where, "an area must be a <rect>");
    // Starts at the element itself and goes up to the root. The numbers of the rect are used as
    // they stand, so a transform on the way would make them wrong.
    for (auto node = element.node; node; node = node.parent()) {
        if (node.attribute("transform")) throw ContentError(where, "an area must not be under a transform");
    }
    const auto number = [&](const char* name) { return ReadNumbers(element, name, 1).front(); };
    // As in SVG, x and y may be left out and count as 0.
    const auto offset = [&](const char* name) { return element.node.attribute(name) ? number(name) : 0; };
    return {offset("x"), offset("y"), number("width"), number("height")};
}

}  // namespace

Vec2 Layer::Centre() const {
    // SVG has y down, so the second difference is turned round. In a view of 0 0 1920 1080, a box
    // at 100,200 of 300 by 100 has its middle at 250,250, which gives -710,290.
    return {box.x + box.width / 2 - (view.x + view.width / 2), view.y + view.height / 2 - (box.y + box.height / 2)};
}

Gallery::Gallery(const SourceTree& tree, const Workshop& workshop, Diagnostics& diagnostics)
    : m_Workshop(workshop), m_Diagnostics(diagnostics) {
    const auto sources = tree.Select("", kEnding);
    // All the slots are made before the threads start. After that each thread assigns to its own
    // slot, and neither map changes shape under the others.
    for (const SourceFile* source : sources) {
        m_Files[source->address];
        m_Layers[source->address];
    }
    workshop.ForEach(sources.size(), [&](std::size_t i) {
        m_Files.at(sources[i]->address) = std::make_unique<const SvgFile>(*sources[i], diagnostics);
    });
}

std::vector<Job> Gallery::Plan() {
    std::vector<const SvgFile*> drawings;
    for (const auto& [address, file] : m_Files) {
        // A slot that holds no file is passed over, as are kits and drawings with nothing marked.
        if (file && !file->IsKit() && !file->marked.empty()) drawings.push_back(file.get());
    }
    // Each drawing has its own list, so the threads share none, and the joined list has the same
    // order on every run.
    std::vector<std::vector<Job>> jobsByDrawing(drawings.size());
    m_Workshop.ForEach(drawings.size(), [&](std::size_t i) { Survey(*drawings[i], jobsByDrawing[i]); });

    Claims names("sprite name");
    for (const auto& [address, layers] : m_Layers) {
        for (const auto& entry : layers) {
            const Layer& layer = entry.second;
            if (!layer.isSprite) continue;
            m_Diagnostics.Attempt([&] { names.Claim(layer.name, layer.where); });
            // emplace keeps the first layer of a name. The pointers may be stored now, though the
            // boxes and entries are still to come.
            m_Sprites.emplace(layer.name, &layer);
        }
    }

    std::vector<Job> jobs;
    for (auto& some : jobsByDrawing) std::ranges::move(some, std::back_inserter(jobs));
    return jobs;
}

// Runs on several threads at once, but each touches only the layers of its own drawing.
void Gallery::Survey(const SvgFile& file, std::vector<Job>& jobs) {
    const Drawing drawing(file, m_Files, m_Diagnostics);
    const std::string& address = file.source.address;
    for (const pugi::xml_node node : file.marked) {
        // Each element is tried by itself, so one that is wrong does not hide the rest.
        m_Diagnostics.Attempt([&] {
            const std::string id = node.attribute("id").value();
            if (id.empty()) throw ContentError(file.Where(node), "a sprite or an area needs an id");
            const auto [slot, added] = m_Layers.at(address).try_emplace(id);
            if (!added) return;  // reported as a duplicate id

            Layer& layer = slot->second;
            // For example, the id "play" in "ui/menu.svg" gives "ui/menu#play".
            const std::string fullName = fmt::format("{}#{}", address.substr(0, address.size() - kEnding.size()), id);
            layer.name = node.attribute("data-name").as_string(fullName.c_str());
            layer.where = file.Where(node);
            layer.isSprite = HasClass(node, "sprite");
            layer.drawing = &file.source;
            layer.view = drawing.ViewBox();
            // The layer is already in the map and described when this may throw, so references to
            // it still find it and do not add an "unknown sprite" error.
            if (layer.isSprite) {
                jobs.push_back(SpriteJob(drawing, {&file, node}, layer));
            } else {
                layer.box = AreaBox({&file, node}, layer.where);
            }
        });
    }
}

const Layer& Gallery::FindLayer(const YamlValue& written) const {
    const std::string& reference = written.Text();
    const Location where = written.Where();
    const auto hash = reference.find('#');
    // Only sprites are in this index, so an area can be reached by drawing#id but not by its
    // data-name.
    if (hash == reference.npos) {
        if (const auto named = m_Sprites.find(reference); named != m_Sprites.end()) return *named->second;
        throw ContentError(where, "unknown sprite '{}': write drawing#id, or a data-name", reference);
    }
    // The drawing is written without its ending and resolved through the file that the reference
    // stands in.
    const std::string address = written.origin->Resolve(reference.substr(0, hash)).append(kEnding);
    const auto layers = m_Layers.find(address);
    if (layers == m_Layers.end()) throw ContentError(where, "unknown sprite '{}': there is no {}", reference, address);
    const auto layer = layers->second.find(reference.substr(hash + 1));
    if (layer == layers->second.end()) {
        throw ContentError(where, "unknown sprite '{}': {} has no sprite or area with that id", reference, address);
    }
    return layer->second;
}

const Layer& Gallery::FindSprite(const YamlValue& written) const {
    const Layer& layer = FindLayer(written);
    if (!layer.isSprite) throw ContentError(written.Where(), "'{}' is an area, not a sprite", written.text);
    return layer;
}

}  // namespace lantern::Packing
