/*
 * Checks that a LevelStream unpacks a texture's mipmap levels from the file beside its picture,
 * though the picture itself does not exist. The fixture makes the levels of a patterned bitmap,
 * writes them into a temporary folder and points a texture at them; the tests then take bands
 * until Next has none left. Damage to the file must reach whoever asks for bands or levels as a
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include "engine/assets/content_path.h"
#include "engine/assets/texture_levels.h"
#include "engine/render/texture_decoder.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

/// Wide enough that its full size takes several bands.
Bitmap Ramp() {
  constexpr int kWidth = 1030;
  constexpr int kHeight = 201;
  Bitmap bitmap{kWidth, kHeight};
  for (int at = 0; at < kWidth * kHeight * Bitmap::kBytesPerPixel; ++at) {
    // The factor 7 alone repeats every 256 bytes; the quotient shifts the pattern by one every
    // 251, which helps a misplaced band to show.
    bitmap.rgba.push_back(static_cast<std::uint8_t>(at * 7 + at / 251));
  }
  return bitmap;
}

/// The picture's path, once its levels are written beside it.
std::filesystem::path WithLevels(const std::filesystem::path& picture, const std::vector<Bitmap>& levels) {
  TextureLevels::Write(std::filesystem::path(picture).replace_extension(TextureLevels::kExtension), levels);
  return picture;
}

class LevelStreamTest : public testing::Test {
 protected:
  // Members are built in the order they are declared, and both of those below need this one or
  // each other.
  const TempFolder folder;
  const std::vector<Bitmap> made = TextureLevels::Make(Ramp());
  const Texture page{WithLevels(folder.Path() / "page.png", made), made[0].width, made[0].height};
};

TEST_F(LevelStreamTest, HandsOverTheLevelsAskedForBandByBandInOrder) {
  LevelStream stream(page, {1, Texture::kLastMipLevel});
  ASSERT_EQ(stream.Levels(), (Texture::Levels{1, 3}));
  EXPECT_EQ(std::pair(stream.Width(), stream.Height()), std::pair(made[1].width, made[1].height));
  std::vector<std::vector<std::uint8_t>> read(made.size());
  while (std::optional<LevelStream::Band> band = stream.Next()) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{band->width} * Bitmap::kBytesPerPixel;
    // What has been gathered must end exactly where this band starts, which rules out gaps,
    // repeats and swapped bands within a level.
    EXPECT_EQ(std::ssize(read[band->level]), band->row * rowBytes) << "level " << band->level;
    read[band->level].insert(read[band->level].end(), band->rgba.begin(), band->rgba.begin() + band->rows * rowBytes);
    stream.Recycle(*std::move(band));
  }
  EXPECT_TRUE(read[0].empty());
  for (int level = 1; level <= 3; ++level) EXPECT_TRUE(read[level] == made[level].rgba) << "level " << level;
}

TEST_F(LevelStreamTest, StopsWhereItIsWhenLetGo) {
  // Far more bands than it unpacks ahead, none of them taken.
  for (int taken = 0; taken < 3; ++taken) {
    LevelStream stream(page, {0, Texture::kLastMipLevel});
    for (int band = 0; band < taken; ++band) ASSERT_TRUE(stream.Next().has_value());
  }
}

TEST_F(LevelStreamTest, AFaultIsThrownToTheOneWhoTakes) {
  std::string bytes = RequireFile(page.LevelsFile());
  bytes[bytes.size() - 10] ^= 0x5A;
  folder.Write("damaged.levels", bytes);
  const Texture damaged{folder.Path() / "damaged.png", made[0].width, made[0].height};
  LevelStream stream(damaged, {0, Texture::kLastMipLevel});
  // The byte changed ten from the end leaves the range of levels readable, so the fault waits
  // until bands are taken.
  EXPECT_EQ(stream.Levels(), (Texture::Levels{0, 3}));
  const auto drain = [&stream] {
    while (std::optional<LevelStream::Band> band = stream.Next()) stream.Recycle(*std::move(band));
  };
  EXPECT_THROW(drain(), std::runtime_error);

  folder.Write("empty.levels", "");
  const Texture empty{folder.Path() / "empty.png", 1, 1};
  EXPECT_THROW(LevelStream(empty, {0, 0}).Levels(), std::runtime_error);
}

}  // namespace
}  // namespace zv
