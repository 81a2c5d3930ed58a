/*
 * Packs small SVG drawings and checks the sprites that come out, from names and sizes to colours
 * and borders. Tests write sources with Draw, run the packer through PackCleanly or Errors, and
 * read the result from the textures bundle. Packing again after an edit, with the same cache,
 * shows by the number of things made which sprites depend on the edited part. The preview test
 * takes another route, from one drawing straight to a PNG.
 */
#include <webp/decode.h>

#include "pack/files.h"
#include "pack/owned.h"
#include "pack/preview.h"
#include "pack_fixture.h"

namespace lantern::Packing {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class DrawingsTest : public PackTest {
protected:
    // Expects the pixel in the middle of the sprite to be this opaque colour, give or take what WebP loses.
    void ExpectColour(const std::string& name, int red, int green, int blue) const {
        // The record's webp is only a view, so the bundle is held in a local until its bytes are
        // decoded.
        const auto bundle = Bundle("textures");
        const std::string_view webp = bundle->ReadSprite(name).value().webp;
        int width = 0;
        int height = 0;
        // WebPDecodeRGBA allocates the pixels, and the caller has to release them with WebPFree.
        const Owned<std::uint8_t, WebPFree> pixels(
            WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &width, &height));
        // Rows are packed without gaps at four bytes a pixel. In a 60 by 30 picture the middle is
        // row 15, column 30, at byte 4 * (15 * 60 + 30) = 3720.
        const std::uint8_t* pixel = pixels.get() + 4 * (height / 2 * width + width / 2);
        EXPECT_THAT(std::vector<double>(pixel, pixel + 4),
                    ElementsAre(DoubleNear(red, 6), DoubleNear(green, 6), DoubleNear(blue, 6), 255))
            << name;
    }
};

TEST_F(DrawingsTest, EachSpriteIsRenderedAloneAndCropped) {
    // The car inherits its fill from a group that is shifted and not displayed, yet it must be
    // rendered, and without the sky behind it.
    Draw("road.svg", R"svg(
        <rect id="sky" class="sprite" width="100%" height="100%" fill="#0000ff"/>
        <g transform="translate(20 10)" fill="#ff0000" display="none">
          <rect id="car" class="sprite" width="20%" height="20" data-slice="1 2 3 4"/>
        </g>
        <circle id="wheel" class="sprite" cx="100" cy="50" r="4" data-box="90 40 20 20" data-name="3001"/>)svg");
    PackCleanly();

    const auto textures = Bundle("textures");
    EXPECT_THAT(textures->Names(EntryKind::Sprite), ElementsAre("3001", "road#car", "road#sky"));
    const SpriteRecord car = textures->ReadSprite("road#car").value();
    // 20% of the drawing's width of 200 is 40. The 60 pixels below make 1.5 per unit.
    EXPECT_EQ(Vec2(car.width, car.height), Vec2(40, 20));
    EXPECT_EQ(car.pixelWidth, 60u);
    EXPECT_THAT(car.borders, ElementsAre(1, 2, 3, 4));
    ExpectColour("road#car", 255, 0, 0);
    EXPECT_TRUE(textures->ReadSprite("road#sky")->opaque);
    EXPECT_FALSE(textures->ReadSprite("3001")->opaque);
    // The circle is only 8 wide; the 20 comes from data-box. Its clear margin is also why the
    // sprite is not opaque.
    EXPECT_EQ(textures->ReadSprite("3001")->width, 20);
}

TEST_F(DrawingsTest, PaintTooFaintForTheSketchIsNotCutOff) {
    Draw("web.svg", R"(<g id="thread" class="sprite"><rect x="10" y="40" width="10" height="10"/>
                       <rect x="10" y="44" width="180" height=".6" fill-opacity=".01"/></g>)");
    PackCleanly();
    // The faint line runs from x = 10 to 190. A box drawn around the solid square alone would be
    // 10 wide.
    EXPECT_EQ(Bundle("textures")->ReadSprite("web#thread")->width, 180);
}

TEST_F(DrawingsTest, OnlyWhatAChangeReachesIsRenderedAgain) {
    // The gradient paint takes its stops from base, so a new colour reaches its users through two
    // references. The second argument adds content that no sprite uses.
    const auto drawKit = [&](const std::string& colour, const std::string& more) {
        Draw("kit/defs/paint.svg", R"(<defs><linearGradient id="base"><stop stop-color=")" + colour +
                                       R"("/></linearGradient><linearGradient id="paint" href="#base"/>)" + more +
                                       "</defs>");
    };
    const auto drawRoom = [&](const std::string& lidWidth) {
        Draw("room.svg", R"svg(<xi:include href="kit/defs/paint.svg"/>
            <rect id="wall" class="sprite" width="200" height="100" fill="url(#paint)"/>
            <use id="shadow" class="sprite" href="#lid" y="30"/>
            <rect id="lid" class="sprite" height="20" width=")svg" +
                             lidWidth + R"("/>)");
    };
    drawKit("#ff0000", "");
    drawRoom("20");
    PackCleanly();

    drawKit("#ff0000", R"(<circle id="new" r="3"/>)");
    // The included file has changed, but nothing the sprites refer to has.
    EXPECT_EQ(PackCleanly(), 0u);
    drawRoom("30");
    // The lid is remade, and so is the shadow, which draws the lid through its href.
    EXPECT_EQ(PackCleanly(), 2u);
    drawKit("#00ff00", "");
    // Only the wall is filled with the gradient; the circle that vanishes here touches no sprite.
    EXPECT_EQ(PackCleanly(), 1u);
    ExpectColour("room#wall", 0, 255, 0);
}

TEST_F(DrawingsTest, IncludedDrawingsLendTheirLayersAndKeepTheirIds) {
    for (const std::string colour : {"red", "blue"}) {
        Draw(colour + ".svg", R"(<linearGradient id="paint"><stop stop-color=")" + colour + R"svg("/></linearGradient>
                                 <rect id="wall" class="sprite" width="50" height="50" fill="url(#paint)"/>)svg");
    }
    // Both included drawings use the ids paint and wall. The drawing's name in front, as in
    // red.wall, tells the layers apart, and each wall must still find its own gradient.
    Draw("hints.svg", R"(<defs><xi:include href="red.svg"/><xi:include href="blue.svg"/></defs>
                         <g id="wall" class="sprite"><use href="#red.wall"/><use href="#blue.wall" x="10"/></g>)");
    PackCleanly();
    EXPECT_THAT(Bundle("textures")->Names(EntryKind::Sprite), ElementsAre("blue#wall", "hints#wall", "red#wall"));
    // Red covers x from 0 to 50 and blue, drawn later, from 10 to 60, so the middle at 30 is blue.
    ExpectColour("hints#wall", 0, 0, 255);
}

TEST_F(DrawingsTest, FaultsAreReportedWithTheirLines) {
    Draw("kit/defs/paint.svg", R"(<g id="brass"/>)");
    Draw("a.svg", R"svg(<xi:include href="kit/defs/paint.svg"/>
        <xi:include href="kit/defs/absent.svg"/>
        <rect id="one" class="sprite" width="9" height="9" fill="url(#gold)"/>
        <g id="one"/>
        <g id="brass"/>
        <g id="blank" class="sprite"/>
        <g id="outer" class="sprite"><rect id="inner" class="sprite" width="9" height="9"/></g>
        <g transform="scale(2)"><rect id="spot" class="area" width="9" height="9"/></g>
        <image href="photo.png"/>)svg");
    Draw("b.svg", "\n<g>");
    EXPECT_THAT(Errors(),
                ElementsAre(StartsWith("a.svg:2: cannot include"), "a.svg:3: nothing has the id 'gold'",
                            StartsWith("a.svg:4: duplicate id 'one'"), StartsWith("a.svg:5: duplicate id 'brass'"),
                            StartsWith("a.svg:6: the sprite paints nothing"), "a.svg:7: sprites do not nest",
                            StartsWith("a.svg:8: an area must not"), StartsWith("a.svg:9: 'photo.png'"),
                            StartsWith("b.svg:2: malformed XML")));
    // A pack with errors leaves no resources file, even though some of the sprites could be drawn.
    EXPECT_FALSE(exists(m_Request.out / kResourcesFile));
}

TEST_F(DrawingsTest, APreviewHidesAndPicksLayers) {
    Draw("a.svg", R"(<rect id="one" width="9" height="9"/><rect id="two" x="20" width="9" height="9"/>)");
    const auto picture = [&](std::vector<std::string> hide, std::vector<std::string> only) {
        // The same PNG is overwritten by each call, so its bytes are returned for comparison.
        EXPECT_THAT(Preview({{}, m_Folder / "content/a.svg", m_Folder / "a.png", hide, only}), IsEmpty());
        return ReadFile(m_Folder / "a.png");
    };
    EXPECT_EQ(picture({"one"}, {}), picture({}, {"two"}));
    // Guards against a preview that ignores both lists, which would pass the comparison above.
    EXPECT_NE(picture({"one"}, {}), picture({}, {}));
}

}  // namespace
}  // namespace lantern::Packing
