#pragma once

#include "engine/io/asset.h"

namespace lantern {

// A sound or a piece of music. It stays compressed in its bundle, and is decoded only as it plays.
class AudioClip final : public Asset {
public:
    static constexpr EntryKind kKind = EntryKind::Sound;

    // `storage` keeps the bytes alive. Null, with an error line, when they are not Ogg Vorbis.
    static std::shared_ptr<const AudioClip> Parse(std::string name, std::string_view ogg,
                                                  std::shared_ptr<const void> storage);

    AudioClip(std::string name, double length, std::string_view ogg, std::shared_ptr<const void> storage)
        : Asset(std::move(name)), m_Length(length), m_Ogg(ogg), m_Storage(std::move(storage)) {}

    double Length() const { return m_Length; }  // in seconds
    std::string_view Ogg() const { return m_Ogg; }

private:
    double m_Length;
    std::string_view m_Ogg;
    std::shared_ptr<const void> m_Storage;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace lantern
