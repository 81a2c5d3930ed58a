/*
 * Writes a small bundle in memory and reads it back, first whole, then cut short, then damaged one
 * byte at a time. The sample uses one name for two kinds of entry and includes an empty entry, so
 * lookups must go by kind and name together and tell empty from absent.
 */
#include "engine/io/bundle_file.h"

#include "engine/io/files.h"
#include "support/app_test.h"

namespace lantern {
namespace {

using BundleFileTest = AppTest;

std::string SampleBundle() {
    const SpriteRecord sprite{40, 20, {1, 2, 3, 4}, 60, 30, true, "picture"};
    BundleWriter writer;
    writer.Add(EntryKind::Text, "lid", "a text");
    writer.Add(EntryKind::Sprite, "lid", sprite.Serialize());
    writer.Add(EntryKind::Text, "empty", "");
    return writer.Serialize();
}

TEST_F(BundleFileTest, ReadsBackEntriesByKindAndName) {
    // WriteFileAtomically returns something truthy on failure, hence the negated assertion.
    ASSERT_FALSE(WriteFileAtomically(m_DataDir / "bundle", SampleBundle()));
    const auto bundle = BundleFile::Open(m_DataDir / "bundle");
    ASSERT_TRUE(bundle);

    // Names come back sorted, although "lid" was added first.
    EXPECT_EQ(bundle->Names(EntryKind::Text), (std::vector<std::string_view>{"empty", "lid"}));
    EXPECT_EQ(bundle->Read(EntryKind::Text, "lid"), "a text");
    EXPECT_EQ(bundle->Read(EntryKind::Text, "empty"), "");
    // "lid" exists as a text and a sprite, but that must not satisfy a request for a sound.
    EXPECT_FALSE(bundle->Read(EntryKind::Sound, "lid"));

    const auto sprite = bundle->ReadSprite("lid");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->height, 20);
    EXPECT_EQ(sprite->borders, (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(sprite->pixelWidth, 60u);
    EXPECT_TRUE(sprite->opaque);
    EXPECT_EQ(sprite->webp, "picture");
}

TEST_F(BundleFileTest, RefusesAMissingFileAndEveryTruncation) {
    EXPECT_FALSE(BundleFile::Open(m_DataDir / "absent"));
    EXPECT_TRUE(TakeError("absent"));

    const std::string bytes = SampleBundle();
    // Runs from the empty string up to one byte short of the whole bundle.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(BundleFile::FromBytes(bytes.substr(0, size), "cut")) << size;
    }
    EXPECT_TRUE(TakeError("cut is truncated or corrupt"));
}

TEST_F(BundleFileTest, NoticesDamageToAnyByte) {
    for (std::size_t at = 0; at < SampleBundle().size(); ++at) {
        std::string bytes = SampleBundle();
        bytes[at] ^= 0x40;
        const auto bundle = BundleFile::FromBytes(bytes, "damaged");
        // Damage may be noticed on opening or not until an entry is read, so a failure at
        // whichever stage passes.
        EXPECT_FALSE(bundle && bundle->Read(EntryKind::Text, "lid") && bundle->ReadSprite("lid")) << at;
    }
    EXPECT_TRUE(TakeError("corrupt"));
}

}  // namespace
}  // namespace lantern
