#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace lantern {

// One instant of sound.
struct StereoSample {
    float left = 0;
    float right = 0;
};

// Decodes an Ogg Vorbis file piece by piece. The bytes must outlive it.
class VorbisStream {
public:
    explicit VorbisStream(std::string_view ogg);
    ~VorbisStream();

    // A stream that is not valid has no length and gives no samples.
    bool IsValid() const { return m_SampleRate > 0; }
    int SampleRate() const { return m_SampleRate; }
    double Seconds() const;

    // How many samples it gave; 0 at the end, or where the file is damaged.
    std::size_t Read(std::span<StereoSample> samples);
    void Rewind();

private:
    struct Decoder;

    std::unique_ptr<Decoder> m_Decoder;
    int m_SampleRate = 0;
};

}  // namespace lantern
