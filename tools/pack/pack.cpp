/*
 * Turns the content tree into bundles and resources, unless the output folder's stamp shows that
 * it already matches the sources. Each stage fills state that later ones read: the gallery's
 * sprites, the parsed YAML, the texts that the fonts have to cover and the set of known assets.
 * That makes the order of the stages in Run part of how it works. Errors pile up in one shared
 * list, and the folder is written at the very end, only if that list is empty.
 */
#include "pack/pack.h"

#include <nlohmann/json.hpp>

#include "pack/digest.h"
#include "pack/packed_folder.h"
#include "pack/sounds.h"
#include "pack/template_compiler.h"

namespace lantern::Packing {
namespace {

// The program itself counts as a source: it holds the components that templates are checked against.
std::string FingerprintSources(const SourceTree& tree) {
    // The inputs are views, so this string has to live until the fingerprint has been taken.
    const std::string program = FileIdentity("/proc/self/exe");
    std::vector<std::string_view> inputs{program};
    // The address goes in beside the text, so renaming a file counts as a change just as editing
    // it does.
    for (const SourceFile* file : tree.Select("", "")) inputs.insert(inputs.end(), {file->address, file->text});
    return Fingerprint(inputs);
}

// One run over all the content, from its files to the entries of the bundles.
class Packer {
public:
    Packer(const PackRequest& request, const SourceTree& tree)
        : m_Request(request),
          m_Tree(tree),
          m_Workshop(request.cache, request.threads, m_Diagnostics),
          m_Gallery(tree, m_Workshop, m_Diagnostics),
          m_Fonts(m_Diagnostics) {}

    // Good for one call, since it moves the resources out at the end.
    PackResult Run(const ComponentRegistry& registry, const PackedFolder& out, const std::string& sources) {
        // Templates need to know where each sprite was painted, and the fonts need every text.
        AddSpritesAndSounds();
        AddPlainTexts();
        ReadYaml();
        const Tables tables(m_Yaml, m_Gallery, m_Fonts, m_Diagnostics);
        Add(m_Bundles["gamedatas"], EntryKind::Text, tables.Serialize());
        AddSprites(m_Bundles["textures"], tables.Sprites());
        AddTemplates(registry, tables);
        AddFonts();

        // Read after the last stage, so that an error from any of them stops the write. The count
        // of things made is returned either way.
        m_Result.errors = m_Diagnostics.Lines();
        if (m_Result.errors.empty()) out.Write(m_Bundles, std::move(m_Resources), sources);
        return m_Result;
    }

private:
    // Also records each name in m_Assets. The templates are compiled against that set, so what
    // they are to find there has to be added before AddTemplates.
    void Add(BundleWriter& bundle, EntryKind kind, Entries entries) {
        for (auto& [name, bytes] : entries) {
            m_Assets.emplace(kind, name);
            bundle.Add(kind, name, std::move(bytes));
        }
    }

    // Unlike Add, this leaves m_Assets alone; the templates' catalogue reaches sprites through the
    // gallery and the tables.
    static void AddSprites(BundleWriter& bundle, const std::vector<const Layer*>& sprites) {
        for (const Layer* sprite : sprites) bundle.Add(EntryKind::Sprite, sprite->name, sprite->entry);
    }

    void AddSpritesAndSounds() {
        Entries clips;
        std::vector<Job> jobs = m_Gallery.Plan();
        // The sound jobs hold references into `clips` and fill it during the run, so it can be
        // moved into the bundle only afterwards.
        std::ranges::move(PlanSounds(m_Tree, clips), std::back_inserter(jobs));
        m_Result.made += m_Workshop.Run(jobs, m_Request.progress);

        Add(m_Bundles["sounds"], EntryKind::Sound, std::move(clips));
        for (const auto& [name, sprite] : m_Gallery.Sprites()) {
            AddSprites(sprite->drawing->IsResource() ? m_Resources : m_Bundles["textures"], {sprite});
        }
    }

    void AddPlainTexts() {
        const auto add = [this](BundleWriter& bundle, const std::string& name, const SourceFile& file) {
            m_Diagnostics.Attempt([&] { m_Fonts.Use(file.text, "", file.Line()); });
            Add(bundle, EntryKind::Text, {{name, file.text}});
        };
        // Looking the bundle up creates it, so it exists even without credits.
        BundleWriter& others = m_Bundles["others"];
        if (const SourceFile* credits = m_Tree.Find("credits.txt")) add(others, "credits", *credits);

        for (const SourceFile* file : m_Tree.Select("settings/", ".json")) {
            try {
                // Parsed only to find mistakes; the text is packed as it was written.
                std::ignore = nlohmann::json::parse(file->text);
            } catch (const nlohmann::json::parse_error& error) {
                m_Diagnostics.Report({file->AtOffset(error.byte), "malformed JSON: {}", error.what()});
            }
            // For example, "settings/audio/mix.json" becomes "audio/mix".
            const auto name = std::filesystem::path(file->address).lexically_relative("settings").replace_extension();
            add(m_Resources, name, *file);
        }
    }

    void ReadYaml() {
        const auto files = m_Tree.Select("", ".yaml");
        // Makes every entry before the threads start. They then only look entries up and fill
        // their own, so the map itself does not change under them.
        for (const SourceFile* file : files) m_Yaml[file->address];
        m_Workshop.ForEach(files.size(),
                           [&](std::size_t i) { m_Yaml.at(files[i]->address) = YamlValue::Parse(*files[i]); });
    }

    // The pointers lead into m_Yaml, which must stay as it is while they are in use.
    std::vector<const YamlValue*> FindTemplates() {
        std::vector<const YamlValue*> templates;
        Claims names("template");
        for (const auto& entry : m_Yaml) {
            const auto& file = entry.second;
            const YamlValue* name = file && file->IsMap() ? file->Find("template") : nullptr;
            if (!name) continue;
            m_Diagnostics.Attempt([&] {
                // Claimed first, so that a name which is refused adds neither an asset nor a
                // template.
                names.Claim(name->Text(), name->Where());
                m_Assets.emplace(EntryKind::Template, name->text);
                templates.push_back(&*file);
            });
        }
        return templates;
    }

    void AddTemplates(const ComponentRegistry& registry, const Tables& tables) {
        const auto templates = FindTemplates();
        const Catalogue catalogue{registry, m_Gallery, tables, m_Fonts, m_Assets};
        // Sized in advance, so each thread writes to its own slot. Adding the results in a loop
        // afterwards keeps the order of entries independent of which thread finishes first.
        std::vector<CompiledTemplate> compiled(templates.size());
        m_Workshop.ForEach(templates.size(), [&](std::size_t i) {
            compiled[i] = CompileTemplate(*templates[i], m_Yaml, catalogue, m_Diagnostics);
        });

        BundleWriter& prefabs = m_Bundles["prefabs"];
        for (std::size_t i = 0; i < templates.size(); ++i) {
            const bool isResource = templates[i]->file->IsResource();
            (isResource ? m_Resources : prefabs)
                .Add(EntryKind::Template, templates[i]->Get("template").text, std::move(compiled[i].bytes));
            // A template in the resources takes the sprites it uses along with it.
            if (isResource) AddSprites(m_Resources, compiled[i].sprites);
        }
    }

    void AddFonts() {
        Entries fonts;
        m_Result.made += m_Workshop.Run(m_Fonts.Plan(fonts), m_Request.progress);
        Add(m_Resources, EntryKind::Font, std::move(fonts));
    }

    const PackRequest& m_Request;
    const SourceTree& m_Tree;
    // Declared before the workshop, the gallery and the fonts, because members are built in this
    // order and those three are handed a reference to it.
    Diagnostics m_Diagnostics;
    Workshop m_Workshop;
    Gallery m_Gallery;
    Fonts m_Fonts;
    YamlFiles m_Yaml;
    std::set<std::pair<EntryKind, std::string>> m_Assets;
    std::map<std::string, BundleWriter> m_Bundles;
    BundleWriter m_Resources;
    PackResult m_Result;
};

}  // namespace

PackResult Pack(const PackRequest& request, const ComponentRegistry& registry) {
    // Takes the lock before the stamp is looked at and keeps it until Pack returns, so no other
    // run can write between the check and the write.
    const PackedFolder out(request.out);
    const SourceTree tree(request.roots);
    const std::string sources = FingerprintSources(tree);
    if (out.IsUpToDate(sources)) return {};
    return Packer(request, tree).Run(registry, out, sources);
}

}  // namespace lantern::Packing
