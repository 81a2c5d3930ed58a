#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/bundle_file.h"
#include "engine/scene/component_registry.h"
#include "pack/pack.h"
#include "support/temp_dir.h"

namespace lantern::Packing {

// A content folder to write files into and pack, with a cache of its own. Templates may use the component `Probe`,
// which has a field of every kind.
class PackTest : public testing::Test {
protected:
    PackTest();

    void Write(const std::string& address, const std::string& text, const std::string& root = "content") const;

    // A drawing of 200 by 100.
    void Draw(const std::string& address, const std::string& body) const;

    // The errors, with their files' addresses in place of their paths.
    std::vector<std::string> Errors();

    // Expects no errors, and gives the number of things that were not in the cache.
    std::size_t PackCleanly();

    // By way of the name map, as the game finds it.
    std::shared_ptr<const BundleFile> Bundle(const std::string& name) const;
    std::shared_ptr<const BundleFile> Resources() const;

    nlohmann::json Table(const std::string& name) const;
    nlohmann::json Objects(const std::string& templateName) const;

    TempDir m_Folder;
    ComponentRegistry m_Registry;
    PackRequest m_Request;
};

// The same word in all seven languages, as the members of a YAML map.
std::string Translated(const std::string& word);

}  // namespace lantern::Packing
