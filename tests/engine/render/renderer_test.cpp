/*
 * Renders small draw lists into a software surface and compares single pixels, whole frames or
 * painted area with what is expected. The fixture keeps one renderer and surface for the length of
 * a test, so successive draws also exercise the repainting of changes alone. The last tests leave
 * the renderer aside and drive the picture cache directly, checking its memory against a budget.
 */
#include "engine/render/renderer.h"

#include <random>

#include "../render_test.h"
#include "engine/render/software_surface.h"
#include "engine/render/texture.h"

namespace lantern {
namespace {

constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kBlue = 0xff0000ff;
// Opaque black, which is what the frame holds where nothing was drawn.
constexpr Pixel kBlank = 0xff000000;
constexpr Pixel kLit = 0xffffffff;
// Matches the fixture's viewport of 200 by 100 pixels at scale 1, with the origin in the centre.
constexpr Rect kScreen{{-100, -50}, {100, 50}};

// Also counts the pixels it is asked to paint.
class CountingSurface : public SoftwareSurface {
public:
    void Paint(PixelSize size, std::span<const Quad> quads, std::span<const PixelRect> changed) override {
        // Sums the areas that the renderer declares changed, before the real painting.
        for (const PixelRect& area : changed) painted += area.Area();
        SoftwareSurface::Paint(size, quads, changed);
    }

    long painted = 0;
};

class RendererTest : public RenderTest {
protected:
    static ImageDraw Picture(SpritePtr sprite, const Rect& rect, Color color = kWhite, Transform transform = {}) {
        return {std::move(sprite), rect, transform, color};
    }

    // Returns whether there was anything to repaint; an unchanged list gives false.
    bool Draw() { return m_Renderer.Draw(m_List, m_Viewport); }

    void Show(const ImageDraw& image, const Material* material = nullptr) {
        m_List.Clear();
        m_List.Add(image, material);
        Draw();
    }

    Pixel At(float x, float y) const {
        // World y runs upwards and rows run downwards: in the default viewport, y = -45 falls in
        // row 95.
        const Vec2i pixel = m_Viewport.ToPixels({x, y});
        return m_Surface.Frame().Row(pixel.y)[pixel.x];
    }

    static std::vector<Pixel> Pixels(const SoftwareSurface& surface) {
        // Treats the frame as one contiguous block, from the first row to one past the last.
        return {surface.Frame().Row(0), surface.Frame().Row(surface.Frame().Size().height)};
    }

    // Red above blue.
    SpritePtr m_Flag = MakeSprite({40, 40}, [](int, int y) { return y < 20 ? kRed : kBlue; });
    // The border of 10 is wider than the red edge of 5, so a sliced corner holds both colours.
    SpritePtr m_Frame = MakeSprite(
        {30, 30}, [](int x, int y) { return x < 5 || y < 5 || x >= 25 || y >= 25 ? kRed : kBlue; }, 10);
    Viewport m_Viewport{{200, 100}, 1};
    CountingSurface m_Surface;
    // Needs m_Surface constructed first, so the two must stay in this order.
    Renderer m_Renderer{m_Surface};
    DrawList m_List;
};

TEST_F(RendererTest, PaintsSpritesTurnedTintedAndSliced) {
    const Rect square{{-20, -20}, {20, 20}};
    Show(Picture(m_Flag, square));
    EXPECT_EQ((std::array{At(0, 10), At(0, -10), At(21, 0)}), (std::array{kRed, kBlue, kBlank}));

    // Turned a quarter counter-clockwise, the red top faces left. At double size the picture spans
    // x from 10 to 90, so x = 0 stays blank.
    Show(Picture(m_Flag, square, kWhite, Transform::From({50, 0}, 90, {2, 2})));
    EXPECT_EQ((std::array{At(20, 0), At(80, 0), At(0, 10)}), (std::array{kRed, kBlue, kBlank}));

    // The tint removes blue altogether, and half alpha over black brings red from 0xff down to
    // 0x80.
    Show(Picture(m_Flag, square, {1, 1, 0, 0.5f}));
    EXPECT_EQ((std::array{At(0, 10), At(0, -10)}), (std::array{Pixel{0xff800000}, kBlank}));

    ImageDraw frame = Picture(m_Frame, kScreen);
    // Slicing keeps the red edge 5 units wide, ending at x = -95. Plain stretching from 30 to 200
    // units would make it about 33 wide, and the point at -94 would be red.
    frame.sliced = true;
    Show(frame);
    EXPECT_EQ((std::array{At(-96, 0), At(-94, 0), At(0, -45), At(0, -44)}), (std::array{kRed, kBlue, kRed, kBlue}));
}

TEST_F(RendererTest, ClipsNest) {
    m_List.PushClip({{-50, -50}, {10, 50}});
    m_List.PushClip({{-10, -50}, {50, 50}});
    // Without a sprite the rect is filled with the plain colour. What shows is the overlap of both
    // clips, x from -10 up to but not including 10.
    m_List.Add(Picture(nullptr, kScreen));
    Draw();
    EXPECT_EQ((std::array{At(-11, 0), At(-10, 0), At(9, 0), At(10, 0)}), (std::array{kBlank, kLit, kLit, kBlank}));
}

TEST_F(RendererTest, MaterialsFollowTheirValues) {
    Material spotlight(MaterialKind::Spotlight);
    spotlight.SetVector("_Center", {70, 30});
    spotlight.SetFloat("_Silder", 30);
    Show(Picture(nullptr, kScreen), &spotlight);
    // The hole has a radius of 30. (70,5) is 25 from the centre and dark; (44,4) is 26 away on
    // both axes, about 37 in all, so it is lit, which a square hole would get wrong.
    EXPECT_EQ((std::array{At(70, 30), At(70, 5), At(70, -5), At(44, 4), At(-90, 0)}),
              (std::array{kBlank, kBlank, kLit, kLit, kLit}));

    Material clip(MaterialKind::RectClip);
    clip.SetFloat("_MaxX", 10);
    clip.SetFloat("_MaxY", 10);
    Show(Picture(nullptr, kScreen), &clip);
    // The lower bounds keep their defaults, and y = -5 falls below them.
    EXPECT_EQ((std::array{At(5, 5), At(5, -5)}), (std::array{kLit, kBlank}));

    Material haze(MaterialKind::HeatHaze);
    haze.SetFloat("_DistortionPower", 4);
    // The same material object is changed in place, so the renderer has to notice the new value
    // and not merely a new pointer.
    const auto hazeAt = [&](float scroll) {
        haze.SetFloat("_DistortionScrollY", scroll);
        Show(Picture(m_Frame, kScreen), &haze);
        return Pixels(m_Surface);
    };
    EXPECT_TRUE(hazeAt(0) != hazeAt(0.25f));
}

TEST_F(RendererTest, AScratchSurfaceShowsItsTextureOnceApplied) {
    const auto texture = m_Flag->GetTexture();
    // Texture rows count from the bottom, so (0, 0) is in the flag's blue half.
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    Material scratch(MaterialKind::Scratch);
    scratch.SetTexture("_RendTex", texture);
    const ImageDraw image = Picture(m_Flag, {{0, 0}, {40, 40}});

    // Changes the texture without applying it: the first Show must still find red there. Pixel (3,
    // 30) covers world 3 to 4 by 30 to 31, hence the probe at its centre.
    texture->SetPixel(3, 30, kClear);
    Show(image, &scratch);
    EXPECT_EQ(At(3.5f, 30.5f), kRed);
    texture->Apply();
    Show(image, &scratch);
    EXPECT_EQ((std::array{At(3.5f, 30.5f), At(4.5f, 30.5f)}), (std::array{kBlank, kRed}));
}

TEST_F(RendererTest, AlphaIsReadFromTheBottomLeft) {
    const auto corner = MakeSprite({10, 10}, [](int x, int y) { return x < 5 && y < 5 ? kRed : 0; });
    // MakeSprite paints from the top left, so the filled corner is found at (0, 1) here. A point
    // outside the picture has alpha 0.
    EXPECT_EQ((std::array{corner->AlphaAt({0, 1}), corner->AlphaAt({0, 0}), corner->AlphaAt({1, 1}),
                          corner->AlphaAt({-1, 1})}),
              (std::array<float, 4>{1, 0, 0, 0}));
}

TEST_F(RendererTest, PaintsNothingForAStillFrameAndOneGlyphForATypedLetter) {
    TextDraw text{
        .layout = Layout("Lantern light", {}, {}), .topLeft = {-90, 20}, .transform = {}, .visibleCharacters = 3};
    const auto show = [&] {
        m_List.Clear();
        m_List.Add(Picture(m_Flag, kScreen));
        m_List.Add(text);
        m_Surface.painted = 0;
        return Draw();
    };
    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
    ++text.visibleCharacters;
    EXPECT_TRUE(show());
    // The screen has 20000 pixels and this allows fewer than 576, so the picture behind the new
    // letter must be repainted just around it.
    EXPECT_LT(m_Surface.painted, 24 * 24);
}

TEST_F(RendererTest, RepaintingWhatChangedGivesTheSamePictureAsPaintingAll) {
    // The fractional scale puts edges between pixels, where a changed area that is rounded too
    // tightly would leave remnants.
    m_Viewport = {{520, 260}, 1.3f};
    // The fixed seed repeats the same scenes on each run, so a failing frame number can be found
    // again.
    std::mt19937 dice(7);
    const auto roll = [&](float most) { return std::uniform_real_distribution<float>(0, most)(dice); };
    const auto layout = Layout("灯 light", {}, {});
    const auto anything = [&]() -> std::variant<ImageDraw, TextDraw> {
        const auto transform = Transform::From({roll(400) - 200, roll(200) - 100}, dice() % 2 ? 0 : roll(360),
                                               Vec2(dice() % 2 ? 1 : roll(2)));
        const Color color = dice() % 2 ? kWhite : Color{roll(1), roll(1), 1, roll(1)};
        if (dice() % 4 == 0) return TextDraw{layout, {}, transform, color, kBlack, 1};
        return ImageDraw{
            std::array{m_Flag, m_Frame, SpritePtr()}[dice() % 3], {{-20, -20}, {20, 20}}, transform, color, true};
    };
    std::vector<std::variant<ImageDraw, TextDraw>> things(30);
    std::ranges::generate(things, anything);
    for (int frame = 0; frame < 60; ++frame) {
        things[dice() % things.size()] = anything();
        // Swapping two things alters the drawing order without altering either, which must count
        // as a change where they overlap.
        if (frame % 3 == 0) std::swap(things[dice() % things.size()], things[dice() % things.size()]);
        m_List.Clear();
        for (const auto& thing : things) std::visit([&](const auto& draw) { m_List.Add(draw); }, thing);
        Draw();
        // The reference has no earlier frame to build on, so it is painted in full, while
        // m_Surface carries the partial repaints of the frames so far.
        SoftwareSurface fresh;
        Renderer(fresh).Draw(m_List, m_Viewport);
        ASSERT_TRUE(Pixels(m_Surface) == Pixels(fresh)) << "frame " << frame;
    }
}

TEST_F(RendererTest, ACorruptPictureIsReportedOnceAndShowsNothing) {
    SpriteRecord record = m_Flag->Record();
    record.webp = record.webp.substr(0, 25);
    const auto corrupt = std::make_shared<Sprite>("torn", record, m_Flag);
    Show(Picture(corrupt, kScreen));
    EXPECT_TRUE(TakeError("torn"));
    // The new tint makes the frame differ from the last. An identical one would be skipped, and
    // the missing error would prove nothing.
    Show(Picture(corrupt, kScreen, kGrey));
    EXPECT_FALSE(TakeError("torn"));
    EXPECT_EQ(At(0, 0), kBlank);
}

TEST_F(RendererTest, TheCacheKeepsToItsBudgetExceptForWhatIsOnScreen) {
    const auto another = [] { return MakeSprite({10, 10}, [](int, int) { return kRed; }); };
    // Its bitmap, and what its decode holds while it runs.
    const std::size_t onePicture = 10 * 10 * sizeof(Pixel) + another()->DecodingBytes();
    PictureCache cache;
    for (int frame = 0; frame < 8; ++frame) {
        cache.BeginFrame(3 * onePicture);
        cache.Require(another(), {10, 10});
        for (int i = 0; i < 4; ++i) cache.Prefetch(another(), {10, 10});
        // One picture beyond the budget of three is tolerated, although five are requested per
        // frame.
        EXPECT_LE(cache.Bytes() + cache.DecodingBytes(), 4 * onePicture);
    }
    const std::array shown{another(), another(), another(), another(), another()};
    cache.BeginFrame(3 * onePicture);
    // Five required pictures exceed the budget of three, yet none may be dropped while the frame
    // needs them.
    for (const auto& sprite : shown) cache.Require(sprite, {10, 10});
    for (const auto& sprite : shown) EXPECT_EQ(cache.Get(*sprite, {10, 10}, false)->Row(9)[9], kRed);
}

TEST_F(RendererTest, ANewPictureMakesRoomForItsDecodeAsWellAsForItself) {
    const auto large = [] { return MakeSprite({64, 64}, [](int, int) { return kRed; }); };
    const std::size_t bitmap = 64 * 64 * sizeof(Pixel);
    const std::size_t scratch = large()->DecodingBytes();
    ASSERT_GT(scratch, bitmap);  // a lossless picture is held whole while it is decoded
    // Room for eight bitmaps and one decode. Twelve new pictures overrun it, so older ones must
    // go, and early enough to leave the decode its share.
    const std::size_t budget = 8 * bitmap + scratch;
    PictureCache cache;
    for (int frame = 0; frame < 12; ++frame) {
        cache.BeginFrame(budget);
        const auto sprite = large();
        cache.Require(sprite, {64, 64});
        EXPECT_LE(cache.Bytes() + scratch, budget);
        // Collects the picture, so its decode is finished before the next frame; after the last
        // one no decoding memory may remain.
        cache.Get(*sprite, {64, 64}, false);
    }
    EXPECT_EQ(cache.DecodingBytes(), 0U);
}

}  // namespace
}  // namespace lantern
