/*
 * Lets libvorbisfile read an Ogg file held in memory, through callbacks that behave like `fread`,
 * `fseek` and `ftell`. The constructor opens the stream and stores its rate, and a rate still at 0
 * marks a failed open, which the other methods check before they touch the decoder. `Read` then
 * hands out stereo samples in whatever amounts the library yields.
 */
#include "engine/audio/vorbis_stream.h"

#include <algorithm>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace lantern {

// libvorbisfile's state, and the file in memory that it reads through these callbacks.
struct VorbisStream::Decoder {
    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Decoder*>(user);
        // `copy` shortens the last read to what is left, but throws for a position past the end,
        // which `Seek` prevents by its clamp.
        const std::size_t copied = self.bytes.copy(static_cast<char*>(target), size * count, self.position);
        self.position += copied;
        return copied / size;
    }

    static int Seek(void* user, ogg_int64_t offset, int from) {
        auto& self = *static_cast<Decoder*>(user);
        // In a file of 100 bytes, -10 from `SEEK_END` leads to 90.
        const std::size_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? self.position : self.bytes.size();
        const ogg_int64_t target = static_cast<ogg_int64_t>(base) + offset;
        if (target < 0) return -1;
        self.position = std::min(static_cast<std::size_t>(target), self.bytes.size());
        return 0;
    }

    static long Tell(void* user) { return static_cast<long>(static_cast<Decoder*>(user)->position); }

    std::string_view bytes;
    std::size_t position = 0;
    OggVorbis_File file{};
};

VorbisStream::VorbisStream(std::string_view ogg) : m_Decoder(std::make_unique<Decoder>()) {
    m_Decoder->bytes = ogg;
    // No close callback, since the bytes belong to the caller.
    const ov_callbacks callbacks{Decoder::Read, Decoder::Seek, nullptr, Decoder::Tell};
    if (ov_open_callbacks(m_Decoder.get(), &m_Decoder->file, nullptr, 0, callbacks) == 0) {
        m_SampleRate = static_cast<int>(ov_info(&m_Decoder->file, -1)->rate);
    }
}

VorbisStream::~VorbisStream() {
    ov_clear(&m_Decoder->file);
}

double VorbisStream::Seconds() const {
    return IsValid() ? ov_time_total(&m_Decoder->file, -1) : 0;
}

std::size_t VorbisStream::Read(std::span<StereoSample> samples) {
    if (!IsValid()) return 0;
    float** channels = nullptr;
    // This may give fewer samples than asked for, so callers must go by the count. The channel
    // buffers are the library's own, hence the copy below.
    const long count = ov_read_float(&m_Decoder->file, &channels, static_cast<int>(samples.size()), nullptr);
    if (count <= 0) return 0;
    // Mono plays on both sides; channels after the second are ignored.
    const float* right = channels[ov_info(&m_Decoder->file, -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) samples[i] = {channels[0][i], right[i]};
    return static_cast<std::size_t>(count);
}

void VorbisStream::Rewind() {
    if (IsValid()) ov_pcm_seek(&m_Decoder->file, 0);
}

}  // namespace lantern
