/*
 * Makes a clip only of bytes whose Vorbis stream reports a length above zero, so a looping source
 * can wrap its position by that length.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_stream.h"
#include "engine/base/platform_log.h"

namespace lantern {

AudioClipPtr AudioClip::Parse(std::string name, std::string_view ogg, std::shared_ptr<const void> storage) {
    const double length = VorbisStream(ogg).Seconds();
    if (length > 0) return std::make_shared<AudioClip>(std::move(name), length, ogg, std::move(storage));
    PlatformLog::Error("The sound " + name + " is corrupt");
    return nullptr;
}

}  // namespace lantern
