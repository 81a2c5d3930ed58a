#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lantern {

// What an entry of a bundle holds. Names are unique within a kind.
enum class EntryKind : std::uint32_t {
    Text,      // UTF-8
    Sprite,    // see SpriteRecord
    Sound,     // an Ogg Vorbis file
    Template,  // a compiled template
    Font,      // an OpenType file with one face
};

// Something loaded from a bundle. It never changes, and is shared as `std::shared_ptr<const T>`. Each kind names its
// entries with `static constexpr EntryKind kKind`.
class Asset {
public:
    explicit Asset(std::string name) : m_Name(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

// Looks in the open bundles and then in the resources; null when none has it.
std::shared_ptr<const Asset> FindAsset(EntryKind kind, std::string_view name);

template <class T>
std::shared_ptr<const T> FindAsset(std::string_view name) {
    return std::static_pointer_cast<const T>(FindAsset(T::kKind, name));
}

}  // namespace lantern
