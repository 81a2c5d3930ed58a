#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/io/asset.h"
#include "engine/io/bundle_file.h"
#include "engine/render/pixel_rect.h"

namespace lantern {

class Bitmap;
class Texture;

// A named picture of a bundle. It is cheap to make: nothing is decoded until it is drawn or its pixels are asked for.
class Sprite : public Asset {
public:
    static constexpr EntryKind kKind = EntryKind::Sprite;

    // Null when the bundle has no such sprite, or a corrupt one.
    static std::shared_ptr<Sprite> Load(std::shared_ptr<const BundleFile> bundle, const std::string& name);

    // Says that a sprite may be shown soon, so that it can be decoded beforehand; making a copy of a template says so
    // of all its sprites. It costs nothing while nothing draws.
    static void Prefetch(std::shared_ptr<const Sprite> sprite);
    // The sprites named since the last call, for whoever draws.
    static std::vector<std::shared_ptr<const Sprite>> TakePrefetches();

    // `storage` keeps alive the bytes that the record points into.
    Sprite(std::string name, SpriteRecord record, std::shared_ptr<const void> storage);

    // In canvas units.
    Vec2 Size() const { return {m_Record.width, m_Record.height}; }
    // The nine-slice borders in canvas units: left, top, right, bottom.
    const std::array<float, 4>& Borders() const { return m_Record.borders; }
    bool HasBorders() const { return m_Record.borders != std::array<float, 4>{}; }

    // From 0 to 1, at a point from (0, 0), bottom left, to (1, 1). It is 0 outside.
    float AlphaAt(Vec2 point) const;

    // The picture at one pixel to the canvas unit; transparent if it is corrupt. Shared while anybody holds it.
    std::shared_ptr<Texture> GetTexture() const;

    const SpriteRecord& Record() const { return m_Record; }

    // Any thread may call this. Null if the picture is corrupt, which the caller then reports.
    std::shared_ptr<const Bitmap> Decode(PixelSize size) const;
    // What a decode holds besides the bitmap while it runs, at most. Any thread may call this too.
    std::size_t DecodingBytes() const;
    void ReportCorrupt() const;

    // The size of the picture at some number of pixels to the canvas unit.
    PixelSize SizeAt(float pixelsPerUnit) const;

private:
    std::vector<unsigned char> DecodeRgba() const;

    SpriteRecord m_Record;
    std::shared_ptr<const void> m_Storage;
    mutable std::weak_ptr<Texture> m_Texture;
    mutable std::vector<unsigned char> m_Alpha;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace lantern
