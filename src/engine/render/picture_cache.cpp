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
    const std::scoped_lock lock(m_Mutex);
    m_Budget = budgetBytes;
    ++m_Frame;
    m_Changed.notify_all();  // a larger budget may let a waiting decode start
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
    while (picture.state != Picture::State::Done) {
        if (picture.state == Picture::State::Queued && CanStart(picture)) {
            Decode(picture, lock);
        } else {
            m_Changed.wait(lock);
        }
    }
    lock.unlock();
    if (!picture.bitmap && !std::exchange(picture.reported, true)) sprite.ReportCorrupt();
    return picture.bitmap;
}

std::shared_ptr<PictureCache::Picture> PictureCache::Use(const std::shared_ptr<const Sprite>& sprite, PixelSize size,
                                                         bool required) {
    const Key key{sprite->Record().webp.data(), size};
    auto found = m_Pictures.find(key);
    if (found == m_Pictures.end()) {
        // Room for its decode too, so that it need not wait for others to end.
        const std::size_t scratch = sprite->DecodingBytes();
        if (!MakeRoom(BytesOf(size) + scratch) && !required) return nullptr;
        found = m_Pictures.emplace(key, std::make_shared<Picture>()).first;
        found->second->sprite = sprite;
        found->second->size = size;
        found->second->scratch = scratch;
        const std::scoped_lock lock(m_Mutex);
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
    bool room = true;
    bool freed = false;
    while (m_Bytes + m_Decoding + bytes > m_Budget) {
        const auto oldest = std::ranges::min_element(m_Pictures, {}, lastUse);
        // What the frame before used is probably about to be asked for again.
        room = oldest != m_Pictures.end() && lastUse(*oldest) != kDecoding && lastUse(*oldest) + 1 < m_Frame;
        if (!room) break;
        m_Bytes -= BytesOf(oldest->second->size);
        m_Pictures.erase(oldest);
        freed = true;
    }
    // A decode waiting for room may fit now, even if this asked for more.
    if (freed) m_Changed.notify_all();
    return room;
}

std::size_t PictureCache::DecodingBytes() {
    const std::scoped_lock lock(m_Mutex);
    return m_Decoding;
}

// One decode may always run, however large, so that a frame that shows more than the budget still gets its pictures.
bool PictureCache::CanStart(const Picture& picture) const {
    return m_Decoding == 0 || m_Bytes + m_Decoding + picture.scratch <= m_Budget;
}

// The first of the queue, if its decode fits now; the queue keeps its order, so that what a frame shows goes first.
std::shared_ptr<PictureCache::Picture> PictureCache::TakeNext() {
    while (!m_Queue.empty()) {
        auto picture = m_Queue.front().lock();
        if (picture && picture->state == Picture::State::Queued) {
            if (!CanStart(*picture)) return nullptr;
            m_Queue.pop_front();
            return picture;
        }
        m_Queue.pop_front();
    }
    return nullptr;
}

void PictureCache::Decode(Picture& picture, std::unique_lock<std::mutex>& lock) {
    picture.state = Picture::State::Decoding;
    m_Decoding += picture.scratch;
    lock.unlock();
    auto bitmap = picture.sprite->Decode(picture.size);
    lock.lock();
    m_Decoding -= picture.scratch;
    picture.bitmap = std::move(bitmap);
    picture.state = Picture::State::Done;
    m_Changed.notify_all();
}

void PictureCache::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    std::shared_ptr<Picture> next;
    while (m_Changed.wait(lock, stop, [&] { return (next = TakeNext()) != nullptr; }) && !stop.stop_requested()) {
        Decode(*next, lock);
        next.reset();
    }
}

}  // namespace lantern
