// A bundle, read as the build's resources and as a bundle that is loaded later: its name map, and every entry of every
// kind as the game would use it. Templates are copied below an inactive object, so that their fields are read but no
// component wakes.
//
// The input is the bundle. Its checksums are put right first, so that the fuzzer's changes reach what lies behind
// them; checksums that do not match are refused before anything else is looked at.

#include <array>
#include <cstring>

#include <zlib.h>

#include "assets/asset_config.h"
#include "assets/asset_utility.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_stream.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/bundle_file.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "fuzz_app.h"

namespace lantern {
namespace {

constexpr std::size_t kHeader = 16;  // magic, size and checksum of the index
constexpr int kLargestDecoded = 256 * 256;

std::uint32_t NumberAt(const std::string& bytes, std::size_t at) {
    std::uint32_t number = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&number, bytes.data() + at, 4);
    return number;
}

void PutChecksum(std::string& bytes, std::size_t at, std::string_view of) {
    const auto checksum = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(of.data()), of.size()));
    if (at + 4 <= bytes.size()) std::memcpy(bytes.data() + at, &checksum, 4);
}

std::string WithChecksums(std::string bytes) {
    if (bytes.size() < kHeader) return bytes;
    const std::size_t indexEnd = std::min<std::size_t>(kHeader + NumberAt(bytes, 8), bytes.size());
    std::size_t data = indexEnd;
    for (std::size_t at = kHeader; at + 16 <= indexEnd;) {
        const std::size_t size = NumberAt(bytes, at + 4);
        if (data + size <= bytes.size()) PutChecksum(bytes, at + 8, std::string_view(bytes).substr(data, size));
        data += size;
        at += 16 + std::size_t{NumberAt(bytes, at + 12)};
    }
    PutChecksum(bytes, 12, std::string_view(bytes).substr(kHeader, indexEnd - kHeader));
    return bytes;
}

void UseSprite(const Sprite& sprite) {
    const PixelSize whole = sprite.SizeAt(1);
    if (whole.width * whole.height <= kLargestDecoded) sprite.AlphaAt({0.5f, 0.5f});
    sprite.Decode(sprite.SizeAt(0.05f));
}

void UseSound(std::string_view ogg) {
    VorbisStream stream(ogg);
    std::array<StereoSample, 512> samples;
    for (int block = 0; block < 8 && stream.Read(samples) > 0; ++block) {
    }
    stream.Rewind();
    stream.Read(samples);
}

void UseEverything(AssetBundle& bundle, const BundleFile& file, Node& inactive) {
    for (std::uint32_t kind = 0; kind <= static_cast<std::uint32_t>(EntryKind::Font); ++kind) {
        for (const std::string_view name : bundle.Names(static_cast<EntryKind>(kind))) {
            const auto asset = bundle.Load(static_cast<EntryKind>(kind), name);
            if (!asset) continue;
            switch (static_cast<EntryKind>(kind)) {
                case EntryKind::Sprite: UseSprite(static_cast<const Sprite&>(*asset)); break;
                case EntryKind::Sound: UseSound(*file.Read(EntryKind::Sound, name)); break;
                case EntryKind::Template: static_cast<const Template&>(*asset).Instantiate(&inactive); break;
                default: break;
            }
        }
    }
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    namespace Asset = Kestrin::Asset;
    const std::string bytes = WithChecksums(std::string(reinterpret_cast<const char*>(data), size));
    const auto content = fuzz::ContentDir();
    fuzz::WriteBytes(content / kResourcesFile, bytes);
    auto app = fuzz::StartApp({.contentDir = content, .components = true});

    // As the build's resources, which hold the name map.
    Asset::AssetConfig::Parse();
    for (const auto& [name, config] : *Asset::AssetConfig::ABNameMap()) Asset::AssetUtility::GetAbPath(name);
    Asset::AssetUtility::GetAbPath("absent");

    // As a bundle of its own.
    const auto file = BundleFile::FromBytes(bytes, "fuzzed");
    if (!file) return 0;
    AssetBundle bundle(file);
    Node& inactive = Node::Create("Inactive");
    inactive.SetActive(false);
    UseEverything(bundle, *file, inactive);
    for (const std::string_view name : file->Names(EntryKind::Text)) Resources::LoadText(name);
    return 0;
}
