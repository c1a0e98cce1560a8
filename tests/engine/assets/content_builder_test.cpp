/*
 * Writes small drawings and sound recipes into a temporary folder, runs the content builder on
 * them as a separate process, and examines the atlas, pages, level files and sounds it leaves.
 * Draw and Write prepare the inputs, Build runs the program and returns its complaint, and
 * BuiltAtlas loads the result through the engine's own reader. A test that builds twice shares one
 * cache and one output place, so the order of its builds matters.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/content_path.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/assets/texture_levels.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/window/window.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

using testing::HasSubstr;
using Pixel = std::array<int, 4>;

/// Runs the real builder, and reads what it made as the game does.
class ContentBuilderTest : public EngineTest {
 protected:
  /// What the builder complained of; empty when it succeeded.
  std::string Build(std::string_view command, std::string_view inputs) const {
    // The shell first enters the folder, so the inputs, the cache and the output are relative to
    // it. The inputs stay unquoted because the shell has to expand *.svg.
    const std::string line = fmt::format("cd '{}' && '{}' {} cache out/built {} 2>errors", folder.Path().string(),
                                         ContentPath("../bin/zizovaza-content").string(), command, inputs);
    // The prefix keeps the result from being empty after a failure, even if the program wrote
    // nothing to its error stream.
    return std::system(line.c_str()) == 0 ? "" : "failed: " + RequireFile(folder.Path() / "errors");
  }
  void Draw(std::string_view name, std::string_view attributes, std::string_view fill) const {
    // The rectangle covers the whole drawing, so its sides and its colour are all a test has to
    // give.
    constexpr auto kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="100%" height="100%" {}/></svg>)";
    folder.Write(name, fmt::format(kSvg, attributes, fill));
  }
  SpriteAtlas BuiltAtlas() const { return SpriteAtlas(folder.Path() / "out/built.json"); }

  TempFolder folder;
};

/// The page's pixel at a texture coordinate, moved by whole pixels.
Pixel PixelAt(const Sprite& sprite, glm::vec2 uv, int offset) {
  const Bitmap page = sprite.texture->ReadPixels();
  // The offset moves both axes, so -1 at the top left corner is the diagonal neighbour outside the
  // sprite. The bottom right corner is exclusive, so offset 0 is already outside there.
  const int x = RoundToInt(uv.x * static_cast<float>(page.width)) + offset;
  const int y = RoundToInt(uv.y * static_cast<float>(page.height)) + offset;
  const int at = (y * page.width + x) * Bitmap::kBytesPerPixel;
  const auto* pixel = &page.rgba.at(static_cast<std::size_t>(at));
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_F(ContentBuilderTest, ASpriteKeepsItsMeasuresAndIsSafeToFilter) {
  // The stroke-width stands before width on purpose here: a search that stopped at the first
  // "width" would read 3 instead of 41.
  Draw("tile.svg", R"(stroke-width="3" width="41" height="22" viewBox="0 0 41 22" data-slice="1 2 3 4"
                      data-pivot="0 1" data-ppu="50")",
       R"(fill="red")");
  Draw("mist.svg", R"(width="20" height="20")", R"(fill="white" fill-opacity="0.2")");
  ASSERT_EQ(Build("atlas", "*.svg"), "");

  const SpriteAtlas atlas = BuiltAtlas();
  const Sprite& tile = *atlas.Find("tile");
  EXPECT_EQ(tile.size, glm::vec2(41, 22));
  EXPECT_EQ(tile.slice, (SpriteSlice{1, 2, 3, 4}));
  EXPECT_EQ(tile.pivot, glm::vec2(0, 1));
  EXPECT_EQ(tile.pixelsPerUnit, 50);
  EXPECT_EQ(atlas.Find("absent"), nullptr);

  // Just outside its corners a filter must find the sprite's own colour, though its size does not scale evenly.
  EXPECT_EQ(PixelAt(tile, tile.uvTopLeft, -1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(tile, tile.uvBottomRight, 0), (Pixel{255, 0, 0, 255}));
  const Sprite& mist = *atlas.Find("mist");
  // Colours are stored multiplied by their opacity: white at 0.2 gives 255 x 0.2 = 51 in all four
  // channels.
  EXPECT_EQ(PixelAt(mist, mist.uvTopLeft, 0), (Pixel{51, 51, 51, 51}));
}

TEST_F(ContentBuilderTest, WhatOverflowsAPageGetsAnotherAndAnEditIsSeen) {
  // At scale 1 the drawings keep their own sizes, so the 900 of the field can be found again in
  // its page.
  folder.Write("atlas.json", R"({"scale": 1})");
  Draw("sky.svg", R"(width="5000" height="4000")", R"(fill="blue")");
  Draw("field.svg", R"(width="100" height="900")", R"(fill="blue")");
  ASSERT_EQ(Build("atlas", "*.svg atlas.json"), "");
  // The second build finds the cache of the first. The lime pixel below shows that the changed
  // drawing was made anew and not taken from there.
  Draw("field.svg", R"(width="100" height="900")", R"(fill="lime")");
  ASSERT_EQ(Build("atlas", "*.svg atlas.json"), "");

  const SpriteAtlas atlas = BuiltAtlas();
  const Sprite& field = *atlas.Find("field");
  EXPECT_EQ(atlas.Find("sky")->texture->Width(), 2048);
  EXPECT_EQ(field.texture->Height(), 908) << "900 and a gutter of 4 on either side";
  EXPECT_EQ(PixelAt(field, field.uvTopLeft, 0), (Pixel{0, 255, 0, 255}));
}

TEST_F(ContentBuilderTest, EachPageComesWithTheLevelsThatTheGameWouldMakeOfIt) {
  // Odd sides, so that the smaller levels need the filter and not only the mean of four.
  Draw("pond.svg", R"(width="301" height="97")", R"(fill="aqua" fill-opacity="0.6")");
  Draw("reed.svg", R"(width="37" height="211")", R"(fill="green")");
  ASSERT_EQ(Build("atlas", "*.svg"), "");

  const SpriteAtlas atlas = BuiltAtlas();
  const Texture& page = *atlas.Find("pond")->texture;
  ASSERT_FALSE(page.LevelsFile().empty());
  // The levels made here from the full page are the measure for those read from the file.
  const std::vector<Bitmap> made = TextureLevels::Make(page.ReadPixels());
  TextureLevels file(page.LevelsFile());
  // The counts must agree before the loop, since it uses the file's level numbers as indices into
  // the levels made here.
  ASSERT_EQ(file.Count(), std::ssize(made));
  for (int level = 0; level < file.Count(); ++level) {
    std::vector<std::uint8_t> read;
    // A level can arrive in several bands of rows, so they are appended. The product is taken in
    // ptrdiff_t to keep it from being worked out in int.
    file.Read(level, [&](int, int rows, const std::uint8_t* rgba) {
      read.insert(read.end(), rgba, rgba + std::ptrdiff_t{rows} * file.Width(level) * Bitmap::kBytesPerPixel);
    });
    EXPECT_EQ(std::pair(file.Width(level), file.Height(level)), std::pair(made[level].width, made[level].height));
    EXPECT_TRUE(read == made[level].rgba) << "level " << level;
  }
}

TEST_F(ContentBuilderTest, ASpriteOnAPageOfItsOwnDrawsAsItDidOnTheSharedOne) {
  // Gradients, so that every step of the filter shows.
  constexpr auto kPainted = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>
    <linearGradient id="g" x2="1" y2="0.3"><stop offset="0" stop-color="#f21"/><stop offset="1" stop-color="#15e"
    stop-opacity="0.4"/></linearGradient></defs><rect width="100%" height="100%" fill="url(#g)"/>
    <circle cx="40%" cy="60%" r="30%" fill="#3c7" fill-opacity="0.7"/></svg>)svg";
  // A height of 200 pixels shows twice the half height of 100, so one unit is one pixel and side
  // is a size on the screen.
  Camera::Main().SetScreenSize(Vec2(200));
  Camera::Main().SetHalfHeight(100);
  Window window{{.offscreen = true}};
  const auto picture = [&](const Sprite& sprite, float side, float degrees) {
    // The place lies off the pixel grid, so the filter has to blend, and a small difference in the
    // pages would show in the bytes.
    Node& node = Node::Create("dot").At(3.37f, -7.1f).SetSize(Vec2(side)).SetLocalRotation(degrees);
    node.Add<Image>(&sprite);
    std::vector<std::uint8_t> rgba = window.Capture().rgba;
    node.Destroy();
    engine.Step(0);
    return rgba;
  };

  // Sides that make cells, and so a page, of whole last levels; then a reed of odd sides, after which only the full
  // size of the page halves exactly.
  for (const bool odd : {false, true}) {
    // The folder left by the round before must go, as a folder cannot be renamed onto one that has
    // content.
    std::filesystem::remove_all(folder.Path() / "shared");
    folder.Write("field.svg", fmt::format(kPainted, 120, 56));
    folder.Write("dot.svg", fmt::format(kPainted, 56, 56));
    if (odd) folder.Write("reed.svg", fmt::format(kPainted, 37, 211));
    folder.Write("atlas.json", R"({"scale": 1})");
    ASSERT_EQ(Build("atlas", "*.svg atlas.json"), "");
    std::filesystem::rename(folder.Path() / "out", folder.Path() / "shared");
    // The same drawings are built again, now with dot listed for a page of its own; the first
    // result was moved aside to compare with.
    folder.Write("atlas.json", R"({"scale": 1, "own_pages": ["dot"]})");
    ASSERT_EQ(Build("atlas", "*.svg atlas.json"), "");

    const SpriteAtlas shared(folder.Path() / "shared/built.json");
    const SpriteAtlas own = BuiltAtlas();
    const Sprite& dot = *own.Find("dot");
    const Texture& sharedPage = *own.Find("field")->texture;
    ASSERT_NE(dot.texture, &sharedPage);
    ASSERT_EQ(dot.texture->GetCut()->LastLevel(), odd ? 0 : Texture::kLastMipLevel);
    // The cut must hold fewer pixels than a band of 64 rows across the shared page.
    EXPECT_LT(dot.texture->Width() * dot.texture->Height(), sharedPage.Width() * 64);
    // The sprite keeps the coordinates it has on the shared page, although its texture is now a
    // cut.
    EXPECT_EQ(dot.uvTopLeft, shared.Find("dot")->uvTopLeft);

    // Larger, about as the lobby draws its sprites, and smaller down to the last level, upright and aslant. A draw on
    // the edge between two levels, as at 28 pixels, or at a level that the cut lacks is made from the shared page.
    for (const float side : {150.0f, 37.3f, 23.1f, 11.7f, 6.3f, 28.0f, 14.0f}) {
      for (const float degrees : {0.0f, 31.0f}) {
        EXPECT_TRUE(picture(*shared.Find("dot"), side, degrees) == picture(dot, side, degrees))
            << side << " pixels at " << degrees << " degrees" << (odd ? " on an odd page" : "");
      }
      if (side == 150) EXPECT_EQ(sharedPage.Gpu(), 0u) << "a large draw is made from the cut";
    }
    EXPECT_NE(sharedPage.Gpu(), 0u);
  }
}

TEST_F(ContentBuilderTest, ABadDrawingIsNamed) {
  // These are a width in percent, a missing width, an attribute without a value, and a slice whose
  // 5 + 5 exceeds the side of 9.
  for (const char* attributes : {R"(width="100%" height="9")", R"(height="9")", R"(width="9" height="9" oops)",
                                 R"(width="9" height="9" data-slice="5 0 5 0")"}) {
    Draw("bad.svg", attributes, "");
    EXPECT_THAT(Build("atlas", "bad.svg"), HasSubstr("error: bad.svg: ")) << attributes;
  }
}

TEST_F(ContentBuilderTest, ALoopHasItsExactLengthAndABadRecipeIsNamed) {
  folder.Write("instruments.txt", "bell\n  1 0.002 2 sine {1}\n");
  // The notes fill four steps: C5, the dash, the chord F#5+A5 and the dot on the next line. The
  // bar takes no time, so 4 x 0.25 makes exactly one second.
  folder.Write("tune.sound", "loop\nstep 0.25  # four to the second\nbell: C5 - | F#5+A5\n  .\n");
  ASSERT_EQ(Build("sounds", "instruments.txt tune.sound"), "");
  // One second at 44100 samples of two bytes is 88200 bytes, and the header makes it 88244. Sound
  // that ran past the end of the loop would make the file longer.
  constexpr int kWaveHeader = 44, kBytesPerSecond = 2 * 44100;
  EXPECT_EQ(std::ssize(RequireFile(folder.Path() / "out/built/tune.wav")), kWaveHeader + kBytesPerSecond);

  // The three faults arise at different points: reading a note, looking up the instrument, and
  // running sox with an effect it does not know. The instruments file from above still stands, so
  // bell is known and gong is not.
  for (const auto& [recipe, complaint] : {std::pair{"step 0.1\nbell: C5 H5", R"(line 2: "H5" is not a note)"},
                                          std::pair{"gong: C5", R"(there is no instrument "gong")"},
                                          std::pair{"effects wobble\nbell: C5", "sox failed"}}) {
    folder.Write("tune.sound", recipe);
    EXPECT_THAT(Build("sounds", "instruments.txt tune.sound"), HasSubstr(fmt::format("tune.sound: {}", complaint)));
  }
}

}  // namespace
}  // namespace zv
