/*
 * Reads and writes bundles and the sprite records inside them. Both ways of opening, from a mapped
 * file or from bytes in memory, lead to Load, which keeps the storage in the BundleFile because
 * the index holds views into it. ParseIndex checks the index at once, but an entry's own checksum
 * waits until Read asks for that entry. The two Serialize methods write the fields in the order in
 * which the parsers take them.
 */
#include "engine/io/bundle_file.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/base/platform_log.h"

// A bundle is laid out as
//   header   magic, size of the index, checksum of the index
//   index    for each entry: kind, size, checksum, length of the name, name
//   data     the entries, in the order of the index, up to the very end of the file
// Numbers take four bytes, least significant first. Checksums are CRC-32.

namespace lantern {
namespace {

// Numbers are copied straight between memory and the bundle, so the machine's byte order must be
// the bundle's.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kMagic = "LANTERN1";
constexpr std::uint32_t kLargestPicture = 16383;  // WebP's limit

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

template <class T>
void Put(std::string& out, T number) {
    static_assert(sizeof(T) == 4);
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void PutSize(std::string& out, std::string_view bytes) {
    Put(out, static_cast<std::uint32_t>(bytes.size()));
}

// Takes pieces off the front of some bytes. Reading past the end gives zeros and is remembered.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_Rest(bytes) {}

    bool Overran() const { return m_Overran; }
    std::string_view Rest() const { return m_Rest; }

    std::string_view Bytes(std::size_t count) {
        // With 2 bytes left, a request for 4 returns those 2 and sets the flag, which then stays
        // set. A caller may therefore read a whole record and check once at the end.
        m_Overran |= count > m_Rest.size();
        const std::string_view taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    template <class T = std::uint32_t>
    T Number() {
        T number{};
        // The flag is looked at after Bytes has run, so a short piece is never copied.
        if (const auto bytes = Bytes(sizeof number); !m_Overran) std::memcpy(&number, bytes.data(), sizeof number);
        return number;
    }

private:
    std::string_view m_Rest;
    bool m_Overran = false;
};

}  // namespace

std::optional<SpriteRecord> SpriteRecord::Parse(std::string_view entry) {
    Cursor cursor(entry);
    bool sound = true;
    const auto length = [&] {
        const auto value = cursor.Number<float>();
        // NaN and infinity fail here as well as negatives. Parsing goes on, and the verdict falls
        // at the end.
        sound &= std::isfinite(value) && value >= 0;
        return value;
    };
    const auto pixels = [&] {
        const auto value = cursor.Number();
        // 16383 passes; 0 and 16384 do not.
        sound &= value > 0 && value <= kLargestPicture;
        return value;
    };

    SpriteRecord record;
    record.width = length();
    record.height = length();
    for (float& border : record.borders) border = length();
    record.pixelWidth = pixels();
    record.pixelHeight = pixels();
    record.opaque = cursor.Number() != 0;
    record.webp = cursor.Rest();
    if (!sound || cursor.Overran()) return std::nullopt;
    return record;
}

std::string SpriteRecord::Serialize() const {
    std::string out;
    Put(out, width);
    Put(out, height);
    for (const float border : borders) Put(out, border);
    Put(out, pixelWidth);
    Put(out, pixelHeight);
    Put(out, std::uint32_t{opaque});
    return out.append(webp);
}

std::shared_ptr<const BundleFile> BundleFile::Open(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    const bool found = file >= 0 && fstat(file, &status) == 0;
    const auto size = static_cast<std::size_t>(status.st_size);
    void* const start = found && size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    // Taken before close, which may overwrite errno.
    const int failure = errno;
    if (file >= 0) close(file);

    // An empty file cannot be mapped, so it goes the way of bytes in memory, where the missing
    // magic gets it reported as corrupt.
    if (found && size == 0) return FromBytes({}, path.string());
    if (start == MAP_FAILED) {
        PlatformLog::Error(
            fmt::format("Cannot open the bundle {}: {}", path.string(), std::generic_category().message(failure)));
        return nullptr;
    }
    // The mapping outlives the closed descriptor, and is undone when the last holder of the
    // storage lets go.
    std::shared_ptr<void> mapping(start, [size](void* address) { munmap(address, size); });
    return Load(std::move(mapping), {static_cast<const char*>(start), size}, path.string());
}

std::shared_ptr<const BundleFile> BundleFile::FromBytes(std::string bytes, std::string label) {
    // The string reaches its final place before a view of it is taken; moving a short string
    // afterwards could leave the view pointing at the old one.
    const auto storage = std::make_shared<const std::string>(std::move(bytes));
    return Load(storage, *storage, std::move(label));
}

std::shared_ptr<const BundleFile> BundleFile::Load(std::shared_ptr<const void> storage, std::string_view bytes,
                                                   std::string label) {
    auto bundle = std::make_shared<BundleFile>();
    bundle->m_Storage = std::move(storage);
    bundle->m_Label = std::move(label);
    if (bundle->ParseIndex(bytes)) return bundle;
    PlatformLog::Error(fmt::format("The bundle {} is truncated or corrupt", bundle->m_Label));
    return nullptr;
}

bool BundleFile::ParseIndex(std::string_view bytes) {
    Cursor file(bytes);
    if (file.Bytes(kMagic.size()) != kMagic) return false;
    const auto indexSize = file.Number();
    const auto indexChecksum = file.Number();
    Cursor index(file.Bytes(indexSize));
    if (Checksum(index.Rest()) != indexChecksum) return false;

    // Ends even on a broken index, since each round takes at least one byte off it.
    while (!index.Rest().empty()) {
        const auto kind = index.Number<EntryKind>();
        const auto size = index.Number();
        const auto checksum = index.Number();
        const auto name = index.Bytes(index.Number());
        // Taking size bytes each time finds the data, as it follows in index order: sizes 5 and 3
        // give bytes 0 to 4 and 5 to 7. A repeated kind and name replaces the earlier entry.
        m_Entries[{kind, name}] = {file.Bytes(size), checksum};
    }
    // Bytes left over after the last entry also make the bundle corrupt.
    return !index.Overran() && !file.Overran() && file.Rest().empty();
}

bool BundleFile::Contains(EntryKind kind, std::string_view name) const {
    return m_Entries.contains({kind, name});
}

std::vector<std::string_view> BundleFile::Names(EntryKind kind) const {
    std::vector<std::string_view> names;
    for (const auto& [key, entry] : m_Entries) {
        if (key.first == kind) names.push_back(key.second);
    }
    return names;
}

std::optional<std::string_view> BundleFile::Read(EntryKind kind, std::string_view name) const {
    const auto found = m_Entries.find({kind, name});
    if (found == m_Entries.end()) return std::nullopt;
    if (Checksum(found->second.bytes) != found->second.checksum) {
        PlatformLog::Error(fmt::format("The entry {} of the bundle {} is corrupt", name, m_Label));
        return std::nullopt;
    }
    return found->second.bytes;
}

std::optional<SpriteRecord> BundleFile::ReadSprite(std::string_view name) const {
    const auto entry = Read(EntryKind::Sprite, name);
    if (!entry) return std::nullopt;
    auto record = SpriteRecord::Parse(*entry);
    if (!record) PlatformLog::Error(fmt::format("The sprite {} of the bundle {} is malformed", name, m_Label));
    return record;
}

void BundleWriter::Add(EntryKind kind, std::string name, std::string bytes) {
    m_Entries[{kind, std::move(name)}] = std::move(bytes);
}

std::string BundleWriter::Serialize() const {
    std::string index;
    // One entry named "a" with 3 bytes of data makes an index of 16 + 1 = 17 bytes, and a bundle
    // of 16 + 17 + 3 = 36.
    for (const auto& [key, bytes] : m_Entries) {
        Put(index, key.first);
        PutSize(index, bytes);
        Put(index, Checksum(bytes));
        PutSize(index, key.second);
        index += key.second;
    }

    std::string out(kMagic);
    PutSize(out, index);
    Put(out, Checksum(index));
    out += index;
    // Walks the same entries as the loop above, so the data lies in the order that ParseIndex
    // counts on.
    for (const auto& [key, bytes] : m_Entries) out += bytes;
    return out;
}

}  // namespace lantern
