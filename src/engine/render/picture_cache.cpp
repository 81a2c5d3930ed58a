#include "engine/render/picture_cache.h"

#include <limits>

#include <malloc.h>

#include "engine/render/sprite.h"

namespace lantern {
namespace {

std::size_t BytesOf(PixelSize size) {
    return sizeof(Pixel) * size.width * size.height;
}

}  // namespace

PictureCache::PictureCache() {
    // Left alone, the allocator learns to keep large freed blocks, and evicting a picture would give nothing back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    for (unsigned i = 0; i < workers; ++i) m_Workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void PictureCache::BeginFrame(std::size_t budgetBytes) {
    m_Budget = budgetBytes;
    ++m_Frame;
}

void PictureCache::Require(const std::shared_ptr<const Sprite>& sprite, PixelSize size) {
    const auto picture = Use(sprite, size, true);
    const std::scoped_lock lock(m_Mutex);
    if (picture->state != Picture::State::Queued) return;
    m_Queue.push_front(picture);
    m_Changed.notify_all();
}

void PictureCache::Prefetch(const std::shared_ptr<const Sprite>& sprite, PixelSize size) {
    const auto picture = Use(sprite, size, false);
    const std::scoped_lock lock(m_Mutex);
    if (!picture || picture->state != Picture::State::Queued) return;
    m_Queue.push_back(picture);
    m_Changed.notify_all();
}

std::shared_ptr<const Bitmap> PictureCache::Get(const Sprite& sprite, PixelSize size, bool anySize) {
    const void* const id = sprite.Record().webp.data();
    Picture& picture = *m_Pictures.at({id, size});
    std::unique_lock lock(m_Mutex);
    if (picture.state != Picture::State::Done && anySize) {
        for (auto other = m_Pictures.lower_bound({id, {}}); other != m_Pictures.end() && other->first.first == id;
             ++other) {
            if (!other->second->bitmap) continue;
            other->second->lastFrame = m_Frame;
            return other->second->bitmap;
        }
    }
    if (picture.state == Picture::State::Queued) Decode(picture, lock);
    m_Changed.wait(lock, [&] { return picture.state == Picture::State::Done; });
    lock.unlock();
    if (!picture.bitmap && !std::exchange(picture.reported, true)) sprite.ReportCorrupt();
    return picture.bitmap;
}

std::shared_ptr<PictureCache::Picture> PictureCache::Use(const std::shared_ptr<const Sprite>& sprite, PixelSize size,
                                                         bool required) {
    const Key key{sprite->Record().webp.data(), size};
    auto found = m_Pictures.find(key);
    if (found == m_Pictures.end()) {
        if (!MakeRoom(BytesOf(size)) && !required) return nullptr;
        found = m_Pictures.emplace(key, std::make_shared<Picture>()).first;
        found->second->sprite = sprite;
        found->second->size = size;
        m_Bytes += BytesOf(size);
    }
    found->second->lastFrame = m_Frame;
    return found->second;
}

bool PictureCache::MakeRoom(std::size_t bytes) {
    constexpr auto kDecoding = std::numeric_limits<std::uint64_t>::max();
    // A picture that a worker is decoding is passed over: dropped now, it would still be decoded, for nobody, while
    // the one that takes its place is decoded too.
    const auto lastUse = [](const auto& entry) {
        return entry.second->state == Picture::State::Decoding ? kDecoding : entry.second->lastFrame;
    };
    const std::scoped_lock lock(m_Mutex);
    while (m_Bytes + bytes > m_Budget) {
        const auto oldest = std::ranges::min_element(m_Pictures, {}, lastUse);
        if (oldest == m_Pictures.end()) return false;
        // What the frame before used is probably about to be asked for again.
        const std::uint64_t last = lastUse(*oldest);
        if (last == kDecoding || last + 1 >= m_Frame) return false;
        m_Bytes -= BytesOf(oldest->second->size);
        m_Pictures.erase(oldest);
    }
    return true;
}

void PictureCache::Decode(Picture& picture, std::unique_lock<std::mutex>& lock) {
    picture.state = Picture::State::Decoding;
    lock.unlock();
    auto bitmap = picture.sprite->Decode(picture.size);
    lock.lock();
    picture.bitmap = std::move(bitmap);
    picture.state = Picture::State::Done;
    m_Changed.notify_all();
}

void PictureCache::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, [this] { return !m_Queue.empty(); }) && !stop.stop_requested()) {
        const auto picture = m_Queue.front().lock();
        m_Queue.pop_front();
        if (picture && picture->state == Picture::State::Queued) Decode(*picture, lock);
    }
}

}  // namespace lantern
