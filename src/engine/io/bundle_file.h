#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/asset.h"

namespace lantern {

// The packed folder holds the bundles, each as "NAME_MD5" in `kBundleFolder`, and the bundle `kResourcesFile`, whose
// text entry `kBundleNameMap` lists those file names with commas between them.
inline constexpr std::string_view kBundleFolder = "bundles";
inline constexpr std::string_view kResourcesFile = "resources";
inline constexpr std::string_view kBundleNameMap = "abmd5";

// The font entries of the resources. Each holds only the characters the content uses, except that the Latin face is
// whole (Cyrillic included) and the Chinese one also keeps the common hanzi and symbols. So a text takes each
// character from the first face that has it: the Latin one, that of its language, then the others.
inline constexpr std::string_view kLatinFont = "latin";
inline constexpr std::string_view kChineseFont = "chinese";
inline constexpr std::string_view kJapaneseFont = "japanese";
inline constexpr std::string_view kKoreanFont = "korean";

// A sprite entry. Lengths are in canvas units, and the picture covers exactly `width` by `height` of them.
struct SpriteRecord {
    static constexpr float kPixelsPerUnit = 1.5f;

    float width = 0;
    float height = 0;
    std::array<float, 4> borders{};  // nine-slice: left, top, right, bottom; all zero for a plain sprite
    std::uint32_t pixelWidth = 0;
    std::uint32_t pixelHeight = 0;
    bool opaque = false;    // no pixel lets anything through
    std::string_view webp;  // straight alpha; points into the bytes the record was parsed from

    static std::optional<SpriteRecord> Parse(std::string_view entry);
    std::string Serialize() const;
};

// An open bundle: named entries behind a checked index. It never changes, so any thread may read from it. The views it
// hands out last as long as it does; whatever keeps one keeps the shared pointer too.
class BundleFile {
public:
    // Both log an error line and give null when the bundle is missing, truncated or corrupt.
    static std::shared_ptr<const BundleFile> Open(const std::filesystem::path& path);
    static std::shared_ptr<const BundleFile> FromBytes(std::string bytes, std::string label);

    // The file's path, or the label given with the bytes.
    const std::string& Label() const { return m_Label; }

    bool Contains(EntryKind kind, std::string_view name) const;
    std::vector<std::string_view> Names(EntryKind kind) const;  // sorted

    // Nothing for an entry that is absent, and nothing with an error line for one that fails its checksum.
    std::optional<std::string_view> Read(EntryKind kind, std::string_view name) const;
    std::optional<SpriteRecord> ReadSprite(std::string_view name) const;

private:
    struct Entry {
        std::string_view bytes;
        std::uint32_t checksum = 0;
    };

    static std::shared_ptr<const BundleFile> Load(std::shared_ptr<const void> storage, std::string_view bytes,
                                                  std::string label);
    bool ParseIndex(std::string_view bytes);

    std::shared_ptr<const void> m_Storage;
    std::string m_Label;
    std::map<std::pair<EntryKind, std::string_view>, Entry> m_Entries;
};

// Collects entries and lays them out as a bundle. The same entries give the same bytes, in whatever order they came.
class BundleWriter {
public:
    // Replaces an earlier entry of the same kind and name.
    void Add(EntryKind kind, std::string name, std::string bytes);
    std::string Serialize() const;

private:
    std::map<std::pair<EntryKind, std::string>, std::string> m_Entries;
};

}  // namespace lantern
