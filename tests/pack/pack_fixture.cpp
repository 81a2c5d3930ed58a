/*
 * Gives tests a temporary content folder to fill, pack and read back. Write and Draw add sources,
 * Errors and PackCleanly run the packer on the same request and registry, and the readers open its
 * output. Those readers look files up anew on every call, so they see the latest pack and need one
 * that succeeded.
 */
#include "pack_fixture.h"

#include <sstream>

#include "app/components.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "pack/files.h"

namespace lantern::Packing {
namespace {

struct Pair {
    static void Describe(Schema<Pair>& schema) { schema.Field("item", &Pair::item, "item"); }

    std::string item;
};

class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema) {
        // The optional third argument says what the C++ type alone cannot: m_Caption is a plain
        // int in memory but is described as a text.
        schema.Field("count", &Probe::m_Count)
            .Field("spot", &Probe::m_Spot)
            .Field("target", &Probe::m_Target)
            .Field("images", &Probe::m_Images)
            .Field("icon", &Probe::m_Icon)
            .Field("caption", &Probe::m_Caption, "text")
            .Field("chat", &Probe::m_Chat, "paragraph")
            .Field("pairs", &Probe::m_Pairs)
            .Method("Turn", &Probe::Turn);
    }

    void Turn(int steps) { m_Count += steps; }

private:
    int m_Count = 0;
    Vec2 m_Spot{0};
    Ref<Node> m_Target;
    std::vector<Ref<Image>> m_Images;
    std::shared_ptr<const Sprite> m_Icon;
    int m_Caption = 0;
    std::string m_Chat;
    std::vector<Pair> m_Pairs;
};

}  // namespace

// The request's paths are built from m_Folder, which must therefore stay declared before
// m_Request.
PackTest::PackTest() : m_Request{{m_Folder / "content"}, m_Folder / "out", m_Folder / "cache", 2} {
    std::filesystem::create_directory(m_Folder / "content");
    RegisterAllComponents(m_Registry);
    m_Registry.Add<Probe>("Probe");
}

void PackTest::Write(const std::string& address, const std::string& text, const std::string& root) const {
    ReplaceFile(m_Folder / root / address, text);
}

void PackTest::Draw(const std::string& address, const std::string& body) const {
    // No line break follows the opening tag, so line numbers in errors count from the body's own
    // first line.
    Write(address, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )"
                   R"(viewBox="0 0 200 100">)" +
                       body + "</svg>");
}

std::vector<std::string> PackTest::Errors() {
    auto errors = Pack(m_Request, m_Registry).errors;
    // Drops the first root and the separator after it, leaving for example "a.svg:2: ...". This
    // relies on every error starting with that root's path.
    for (std::string& error : errors) error.erase(0, m_Request.roots[0].string().size() + 1);
    return errors;
}

std::size_t PackTest::PackCleanly() {
    const PackResult result = Pack(m_Request, m_Registry);
    // Throwing ends the test here, before it can read output that is missing or left from an
    // earlier pack.
    if (!result.errors.empty()) throw std::runtime_error(testing::PrintToString(result.errors));
    return result.made;
}

std::shared_ptr<const BundleFile> PackTest::Resources() const {
    return BundleFile::Open(m_Request.out / kResourcesFile);
}

std::shared_ptr<const BundleFile> PackTest::Bundle(const std::string& name) const {
    // The text is copied into a string because the bundle it is read from is a temporary that ends
    // with this statement.
    std::istringstream fileNames(std::string(Resources()->Read(EntryKind::Text, kBundleNameMap).value()));
    for (std::string fileName; std::getline(fileNames, fileName, ',');) {
        // File names are the bundle's name, an underscore and a hash. Including the underscore
        // keeps a name from matching a longer one that begins with it.
        if (fileName.starts_with(name + '_')) return BundleFile::Open(m_Request.out / kBundleFolder / fileName);
    }
    throw std::runtime_error("the name map lacks " + name);
}

nlohmann::json PackTest::Table(const std::string& name) const {
    return nlohmann::json::parse(Bundle("gamedatas")->Read(EntryKind::Text, name).value());
}

nlohmann::json PackTest::Objects(const std::string& templateName) const {
    // Templates are stored as CBOR, unlike the tables, which are JSON text.
    return nlohmann::json::from_cbor(Bundle("prefabs")->Read(EntryKind::Template, templateName).value()).at("objects");
}

std::string Translated(const std::string& word) {
    // The digits reveal the column order: "key" gives key1 for zh up to key7 for ko.
    return fmt::format("zh: {0}1, en: {0}2, de: {0}3, ru: {0}4, fr: {0}5, ja: {0}6, ko: {0}7", word);
}

}  // namespace lantern::Packing
