#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace lantern {

class Sprite;

// Sprites decoded at the sizes the screen needs. Workers decode them; those unused for longest make room for new ones.
// The budget covers what a decode holds while it runs as well, so decodes wait for room rather than go beyond it,
// unless nothing else is being decoded. All calls come from one thread.
class PictureCache {
public:
    PictureCache();

    // What the frame begun here uses is kept even beyond the budget.
    void BeginFrame(std::size_t budgetBytes);

    // Starts on a picture that this frame shows, ahead of everything else.
    void Require(const std::shared_ptr<const Sprite>& sprite, PixelSize size);
    // Queues one that may be shown later, if there is room.
    void Prefetch(const std::shared_ptr<const Sprite>& sprite, PixelSize size);

    // A required picture, waited for if need be; null if it is corrupt. With `anySize`, another size of the same sprite
    // stands in for one that is not ready.
    std::shared_ptr<const Bitmap> Get(const Sprite& sprite, PixelSize size, bool anySize);

    // Decoded or promised.
    std::size_t Bytes() const { return m_Bytes; }
    // Held by the decodes under way, besides their bitmaps.
    std::size_t DecodingBytes();

private:
    // The address of the encoded bytes names a picture, however many sprites were made of it.
    using Key = std::pair<const void*, PixelSize>;

    struct Picture {
        enum class State { Queued, Decoding, Done };

        std::shared_ptr<const Sprite> sprite;
        PixelSize size;
        std::uint64_t lastFrame = 0;
        State state = State::Queued;
        std::shared_ptr<const Bitmap> bitmap;
        std::size_t scratch = 0;  // what its decode holds besides the bitmap
        bool reported = false;
    };

    std::shared_ptr<Picture> Use(const std::shared_ptr<const Sprite>& sprite, PixelSize size, bool required);
    bool MakeRoom(std::size_t bytes);
    bool CanStart(const Picture& picture) const;
    std::shared_ptr<Picture> TakeNext();
    void Decode(Picture& picture, std::unique_lock<std::mutex>& lock);
    void Work(const std::stop_token& stop);

    std::map<Key, std::shared_ptr<Picture>> m_Pictures;
    std::uint64_t m_Frame = 0;

    std::mutex m_Mutex;       // guards what follows, and each picture's state and bitmap
    std::size_t m_Bytes = 0;  // written by the calling thread alone
    std::size_t m_Budget = 0;
    std::size_t m_Decoding = 0;
    std::condition_variable_any m_Changed;
    std::deque<std::weak_ptr<Picture>> m_Queue;
    std::vector<std::jthread> m_Workers;
};

}  // namespace lantern
