/*
 * Draws small scenes into an offscreen window and judges them by their pixels. A test hangs boxes,
 * text or lines under the fixture's root, and Look captures a frame and turns the colours at
 * chosen points into a string of letters to compare. Since one pixel is one world unit with the
 * origin in the middle, the expected letters can be worked out from positions and sizes alone.
 * Other tests compare whole captures byte by byte, or read draw calls, log lines and the mipmap
 * levels that a texture reports.
 */
#include "engine/assets/texture.h"
#include "engine/assets/texture_levels.h"
#include "engine/render/camera.h"
#include "engine/render/cover_material.h"
#include "engine/render/cut_out_material.h"
#include "engine/render/frame_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/reveal_material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/subtree_effect.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A screen of 100 by 100 pixels, one to a world unit, with the origin in its middle.
class RendererTest : public EngineTest {
 protected:
  static constexpr int kHalf = 50;

  RendererTest() {
    Camera::Main().SetScreenSize(Vec2(2 * kHalf));
    Camera::Main().SetHalfHeight(kHalf);
  }

  // The look is whatever Image is built from here, a colour or a sprite's address. The centre is
  // relative to the parent, and a box added later is drawn over those before it.
  template <class Look>
  static Image& Box(Node& parent, Vec2 center, Vec2 size, Look look) {
    return parent.AddChild("box").At(center.x, center.y).SetSize(size).Add<Image>(look);
  }
  /// A letter for each point: k for black, r, g, b, w for white, - for a middle grey, and ? for anything else.
  std::string Look(const std::vector<Vec2>& points) {
    const std::pair<char, Vec3> known[] = {{'k', {0, 0, 0}},   {'r', {255, 0, 0}},     {'g', {0, 255, 0}},
                                           {'b', {0, 0, 255}}, {'w', {255, 255, 255}}, {'-', {100, 100, 100}}};
    const Bitmap picture = window.Capture();
    std::string letters;
    for (const Vec2 point : points) {
      // Picture rows run downwards while y runs up: (-30, 30) is row 50 - 1 - 30 = 19 and column
      // 50 - 30 = 20. Points must stay within -50 and below 50; an x beyond that lands in a
      // neighbouring row instead of failing.
      const int index = (kHalf - 1 - FloorToInt(point.y)) * picture.width + kHalf + FloorToInt(point.x);
      const std::uint8_t* pixel = &picture.rgba.at(static_cast<std::size_t>(index) * Bitmap::kBytesPerPixel);
      letters += '?';
      for (const auto& [letter, color] : known) {
        // The known colours lie more than 100 apart, so at most one of them can be within 50 of a
        // pixel and their order does not matter.
        if (glm::distance(Vec3(pixel[0], pixel[1], pixel[2]), color) < 50) letters.back() = letter;
      }
    }
    return letters;
  }

  Node& root = Node::Create("root");
  Window window{{.offscreen = true}};
  /// Red and green over blue and white.
  Texture texture{Bitmap{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}}};
  // One texel quarter covers 40 by 40 units, so each of the corners below falls well inside a
  // quarter of its own.
  Sprite quarters{.texture = &texture, .size = {80, 80}, .pixelsPerUnit = 1};
  const std::vector<Vec2> corners{{-30, 30}, {30, 30}, {-30, -30}, {30, -30}};
};

TEST_F(RendererTest, DrawsSpritesUprightAndFlipped) {
  auto& sprite = root.Add<SpriteRenderer>(&quarters);
  EXPECT_EQ(Look(corners), "rgbw");
  sprite.flipX = true;
  EXPECT_EQ(Look(corners), "grwb");
}

TEST_F(RendererTest, APageThatCannotBeReadIsReportedOnceAndLeavesTheOthersOfItsFrameAlone) {
  const Texture missing{"no/such/page.png", 2, 2};
  Sprite broken{.texture = &missing, .size = {20, 20}, .pixelsPerUnit = 1};
  Box(root, {0, 0}, {80, 80}, &quarters);
  Box(root, corners[0], {20, 20}, &broken);
  // The unreadable box lies on the red quarter, which must still show. The second frame meets the
  // same page again and must not add a second report.
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Look(corners), "rgbw");
  const std::vector<std::string> uncaught = log.TakeUncaught();
  ASSERT_EQ(uncaught.size(), 1u);
  EXPECT_TRUE(uncaught[0].contains("no/such/page.png")) << uncaught[0];
}

TEST_F(RendererTest, APageIsDrawnFromTheLevelsBesideItAndFromItsPictureWhenTheyAreDamaged) {
  const TempFolder folder;
  TextureLevels::Write(folder.Path() / "page.levels", TextureLevels::Make(texture.ReadPixels()));
  // Four characters are too few to hold any levels, so the renderer falls back on the picture, and
  // that is missing too. Hence one log line about the levels and one uncaught error about the
  // picture.
  folder.Write("damaged.levels", "ZVLV");
  // Neither has a picture: the first needs none.
  const Texture page{folder.Path() / "page.png", 2, 2};
  const Texture damaged{folder.Path() / "damaged.png", 2, 2};
  Sprite fromLevels{.texture = &page, .size = {80, 80}, .pixelsPerUnit = 1};
  Sprite broken{.texture = &damaged, .size = {20, 20}, .pixelsPerUnit = 1};
  Box(root, {0, 0}, {80, 80}, &fromLevels);
  Box(root, corners[3], {20, 20}, &broken);
  EXPECT_EQ(Look(corners), "rgbw");
  EXPECT_EQ(log.Count("damaged.levels is damaged: the picture is read instead"), 1);
  const std::vector<std::string> uncaught = log.TakeUncaught();
  ASSERT_EQ(uncaught.size(), 1u);
  EXPECT_TRUE(uncaught[0].contains("damaged.png")) << uncaught[0];
}

TEST_F(RendererTest, FillsImages) {
  Image& image = Box(root, {0, 0}, {80, 80}, &quarters);
  // The turning fills start at the top: three quarters clockwise leave out the top left, while a
  // quarter counter-clockwise shows nothing else.
  const std::tuple<ImageFill, float, std::string> cases[] = {{ImageFill::FromLeft, 0.5f, "rkbk"},
                                                             {ImageFill::FromTop, 0.5f, "rgkk"},
                                                             {ImageFill::Clockwise, 0.75f, "kgbw"},
                                                             {ImageFill::CounterClockwise, 0.25f, "rkkk"}};
  for (const auto& [fill, amount, expected] : cases) {
    image.SetFill(fill);
    image.SetFillAmount(amount);
    EXPECT_EQ(Look(corners), expected);
  }
}

TEST_F(RendererTest, FadesGreysAndAdds) {
  // White at an alpha of 0.4 over black gives 102 in each channel, close enough to the 100 that
  // Look calls grey.
  Box(root, corners[0], {20, 20}, kWhite).GetNode().Add<CanvasGroup>().SetAlpha(0.4f);
  Node& greyed = root.AddChild("greyed");
  greyed.Add<SubtreeEffect>().grey = 1;
  Box(greyed, corners[1], {20, 20}, kRed);
  Box(root, corners[2], {20, 20}, Color{0, 1, 1, 1});
  // Red added to the cyan beneath it makes white; ordinary blending would leave red.
  Box(root, corners[2], {20, 20}, kRed).SetBlend(BlendMode::Additive);
  EXPECT_EQ(Look(corners), "--wk");
}

TEST_F(RendererTest, NestedMasksCutWithoutMovingThePicture) {
  Node& outer = root.AddChild("outer").At(25, 0).Sized(50, 100);
  outer.Add<ClipMask>();
  // In the world this mask is centred on (0, 25) and covers the upper half, while the outer one
  // covers the right half. Together they leave the top right quarter. The picture's own offset of
  // -25 puts it back on the origin, so it must show green there, as it would without masks.
  Node& inner = outer.AddChild("inner").At(-25, 25).Sized(100, 50);
  inner.Add<ClipMask>();
  Box(inner, {0, -25}, {80, 80}, &quarters);
  EXPECT_EQ(Look(corners), "kgkk");
}

TEST_F(RendererTest, SharesCallsOnlyWhereTheOrderCannotShow) {
  for (const Vec2 corner : corners) {
    Box(root, corner, {30, 30}, kBlue);
    Box(root, corner, {20, 20}, &quarters);
  }
  // The statistics are read after a capture, because they describe a frame that has been drawn.
  // Boxes at different corners do not overlap, so the four blue ones can share a call and the four
  // pictures above them another.
  window.Capture();
  EXPECT_EQ(window.Stats().drawCalls, 2);
  // This plain box lies over a picture, so drawing it along with the blue ones would hide it. It
  // has to cost a third call.
  Box(root, corners[0], {10, 10}, kRed);
  EXPECT_EQ(Look({corners[0]}), "r");
  EXPECT_EQ(window.Stats().drawCalls, 3);
}

TEST_F(RendererTest, ALineKeepsItsWidthUnderAScaledParent) {
  auto& line = root.SetLocalScale(10).AddChild("line").Add<LineRenderer>();
  // The parent's scale of 10 takes these points to 30 units from the axes, but the width stays 10,
  // five to each side. The point given twice makes a piece of no length, which must not spoil the
  // corner.
  line.points = {{-3, 3}, {3, 3}, {3, 3}, {3, -3}};
  line.width = 10;
  // At the corner, (32, 32) is 2.8 from the point and inside the half width, while (34, 34) is 5.7
  // away and outside, so the joint is round. The last point lies 3 beyond the open end, where
  // nothing is drawn until there are round caps.
  EXPECT_EQ(Look({{0, 33}, {0, 37}, {32, 32}, {34, 34}, {0, 0}, {-33, 30}}), "wkwkkk");
  line.roundCaps = true;
  EXPECT_EQ(Look({{-33, 30}}), "w");
  // The closing piece runs from (30, -30) back to (-30, 30), straight through the origin.
  line.loop = true;
  EXPECT_EQ(Look({{0, 0}}), "w");
}

TEST_F(RendererTest, TextHasItsOutlineAndShadow) {
  root.Add<Text>(
      "I",
      TextStyle{.size = 60, .outlineWidth = 10, .outlineColor = kRed, .shadowOffset = {0, -10}, .shadowColor = kBlue});
  // The shadow is moved 10 down, so it shows at (0, -37), below the outline, and not at (0, 37)
  // above it.
  EXPECT_EQ(Look({{0, 0}, {0, 27}, {0, 37}, {0, -37}}), "wrkb");
}

TEST_F(RendererTest, TextLooksTheSameOnceTheGlyphsOutgrowTheRowsThatTheyFirstTook) {
  root.Add<Text>("Ag", TextStyle{.size = 60});
  const Bitmap before = window.Capture();
  int lit = 0;
  // Counts the pixels with a strong red channel, so that two blank captures cannot pass for equal
  // text.
  for (std::size_t red = 0; red < before.rgba.size(); red += Bitmap::kBytesPerPixel) lit += before.rgba[red] > 200;
  EXPECT_GT(lit, 200) << "no letters";
  // Every printable letter: several shelves of the atlas, beside the screen.
  std::string letters;
  for (char letter = '!'; letter <= '~'; ++letter) letters += letter;
  // At x = 1000 the letters are far off the 100 pixel screen: they fill the atlas without touching
  // the picture that is compared.
  Node& beside = root.AddChild("beside").At(1000, 0);
  beside.Add<Text>(letters, TextStyle{.size = 60});
  window.Capture();
  // More rows than the renderer's copy of the atlas first has.
  EXPECT_GT(GlyphAtlas::Get().Pixels().size(), std::size_t{256} * GlyphAtlas::kSide);
  beside.Destroy();
  engine.Step(0);
  EXPECT_TRUE(window.Capture().rgba == before.rgba);
}

TEST_F(RendererTest, TheCoverOpensFromTheMiddle) {
  const auto cover = std::make_shared<CoverMaterial>();
  Box(root, {0, 0}, {100, 100}, kRed).SetMaterial(cover);
  // The first pair names its type and the braces after it take that type over. Halfway, the middle
  // is already open while the far corner is still covered.
  for (const auto& [progress, expected] :
       {std::pair{CoverMaterial::kCovered, "rr"}, {0.5f, "kr"}, {CoverMaterial::kOpen, "kk"}}) {
    cover->revealProgress = progress;
    EXPECT_EQ(Look({{0, 0}, {49, 49}}), expected);
  }
}

TEST_F(RendererTest, TheCutOutFollowsItsHole) {
  const auto cutOut = std::make_shared<CutOutMaterial>();
  cutOut->hole = root.AddChild("hole").At(30, 30).Sized(20, 20);
  Box(root, {0, 0}, {100, 100}, kRed).SetMaterial(cutOut);
  EXPECT_EQ(Look(corners), "rkrr");
  // The material is left with a hole that no longer exists, and must then draw its whole box
  // rather than fail.
  cutOut->hole->Destroy();
  EXPECT_EQ(Look(corners), "rrrr");
}

TEST_F(RendererTest, TheRevealDrawsTheFrontThatItReports) {
  const auto reveal = std::make_shared<RevealMaterial>();
  reveal->revealRect = Camera::Main().View();
  Box(root, {0, 0}, {100, 100}, kRed).SetMaterial(reveal);
  for (const RevealMode mode : {RevealMode::Center, RevealMode::Diagonal}) {
    for (const float progress : {0.0f, 0.5f, 1.0f}) {
      reveal->mode = mode;
      reveal->progress = progress;
      std::vector<Vec2> points;
      std::string expected;
      for (int i = 0; i < 100; ++i) {
        // Steps through a grid of 10 by 10. The 0.55 puts the points on pixel centres: 0.055 of a
        // view 100 wide is 5.5 pixels from its edge.
        const Vec2 uv = (Vec2(i % 10, i / 10) + 0.55f) / 10.0f;
        const float ahead = reveal->OrderAt(uv) - reveal->Front();
        // So near the front, rounding could put the shader and this calculation on different
        // sides, so such points are left out.
        if (std::abs(ahead) < 0.02f) continue;
        points.push_back(reveal->revealRect.At(uv));
        expected += ahead > 0 ? '-' : 'r';
      }
      EXPECT_EQ(Look(points), expected);
    }
  }
}

TEST_F(RendererTest, ACloneLooksTheSame) {
  Node& original = root.AddChild("original").Sized(70, 70);
  original.Add<ClipMask>();
  original.Add<CanvasGroup>().SetAlpha(0.8f);
  Box(original, {0, 0}, {80, 80}, &quarters).SetFillAmount(0.7f);
  original.AddChild("label").Add<Text>("<b>Hi</b>", TextStyle{.size = 30}).SetColor(kBlue);
  const Bitmap before = window.Capture();
  original.Clone(root);
  // With the original gone, the second picture is the clone's alone; were both drawn, their
  // see-through parts would add up and differ.
  original.Destroy();
  EXPECT_TRUE(window.Capture().rgba == before.rgba);
}

TEST_F(RendererTest, ATextureKeepsTheMipmapLevelsThatItsDrawsShow) {
  // A 64-texel sprite over so many pixels: the sprite shader's bias keeps the full size up to two texels a pixel.
  // Upright, a span only rounding away from that edge shows both levels, one clear of it only its own; on a slant, the
  // device's measure may be a little off.
  const std::tuple<float, float, Texture::Levels, Texture::Levels> cases[] = {
      {128, 0, {0, 0}, {0, 0}}, {64, 0, {0, 0}, {0, 0}},  {33, 0, {0, 0}, {0, 0}},  {32, 0, {0, 1}, {0, 1}},
      {31, 0, {1, 1}, {1, 1}},  {31, 90, {1, 1}, {1, 1}}, {31, 30, {0, 1}, {0, 1}}, {16, 0, {1, 2}, {1, 2}},
      {6, 0, {3, 3}, {3, 3}},   {20, 45, {1, 1}, {1, 1}}};
  // The edges between levels lie at 2, 4 and 8 texels a pixel. So 64 / 33 = 1.9 shows level 0, 64
  // / 32 = 2 touches both 0 and 1, 64 / 20 = 3.2 shows 1, and 64 / 6 = 10.7 shows 3.
  for (const auto& [pixels, degrees, shown, kept] : cases) {
    // A new texture for each case, so that no levels noted in an earlier one are carried over.
    const Texture page{Bitmap{64, 64, std::vector<std::uint8_t>(std::size_t{64} * 64 * 4, 255)}};
    const Sprite sprite{.texture = &page, .size = {64, 64}, .pixelsPerUnit = 1};
    Node& box = Box(root, {0, 0}, {pixels, pixels}, &sprite).GetNode();
    box.SetLocalRotation(degrees);
    FrameBuilder().Build();
    EXPECT_EQ(page.LevelsShown(), shown) << pixels << " pixels at " << degrees << " degrees";
    EXPECT_EQ(page.LevelsToKeep(), kept) << pixels << " pixels at " << degrees << " degrees";
    // The box refers to this round's sprite and page, so it has to go before they do.
    box.Destroy();
    engine.Step(0);
  }
}

TEST_F(RendererTest, ATextureDrawnSmallShowsItsSmallerLevelsWhetherOrNotItWasDrawnLargeBefore) {
  // Red in the middle, blue around it: a quarter red once shrunk, and only red where the full size is sampled there.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool middle = (x == 1 || x == 2) && (y == 1 || y == 2);
      rgba.insert(rgba.end(), {std::uint8_t(middle ? 255 : 0), 0, std::uint8_t(middle ? 0 : 255), 255});
    }
  }
  // Returns the colour of the single pixel that the shrunken sprite covers. The page is new on
  // each call, so the large drawing is the one difference in its history.
  const auto shrunkColor = [&](bool drawnLargeFirst) {
    const Texture page{Bitmap{4, 4, rgba}};
    const Sprite sprite{.texture = &page, .size = {4, 4}, .pixelsPerUnit = 1};
    Image& image = Box(root, {0.5f, 0.5f}, {40, 40}, &sprite);
    if (drawnLargeFirst) EXPECT_EQ(Look({{0.5f, 0.5f}}), "r");
    image.GetNode().SetSize(Vec2(1, 1));
    const Bitmap picture = window.Capture();
    // A box of one unit around (0.5, 0.5) fills exactly the pixel at row 49 and column 50.
    const std::size_t at = (static_cast<std::size_t>(kHalf - 1) * picture.width + kHalf) * Bitmap::kBytesPerPixel;
    image.GetNode().Destroy();
    engine.Step(0);
    return Vec3(picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]);
  };
  for (const bool drawnLargeFirst : {false, true}) {
    const Vec3 color = shrunkColor(drawnLargeFirst);
    // Four of the sixteen texels are red: 255 / 4 is about 64, which leaves 191 for blue. Sampling
    // the full size would give something near pure red.
    EXPECT_LT(glm::distance(color, Vec3(64, 0, 191)), 8) << color.x << ' ' << color.y << ' ' << color.z;
  }
}

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenIsAnError) {
  EXPECT_THROW(window.SaveScreenshot("/no/such/folder/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace zv
