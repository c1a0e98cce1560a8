/*
 * Writes picture levels to a temporary folder and reads them back band by band. Ramp supplies
 * pixels in which a shifted row shows, and Unpacked joins the bands again while checking their
 * order. The damage test then alters the bytes of a good file and expects an error that carries
 * the file's name.
 */
#include "engine/assets/texture_levels.h"

#include <gmock/gmock.h>

#include "engine/assets/content_path.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

using testing::HasSubstr;

/// A different value in every byte, so that a row out of place shows.
Bitmap Ramp(int width, int height) {
  Bitmap bitmap{width, height};
  for (int at = 0; at < width * height * Bitmap::kBytesPerPixel; ++at) {
    // The product alone repeats after 256 bytes. The quotient shifts the pattern, so byte 0 holds
    // 0 and byte 256 holds 1.
    bitmap.rgba.push_back(static_cast<std::uint8_t>(at * 7 + at / 251));
  }
  return bitmap;
}

/// A level as `Read` hands it over, checking that the bands come in order and cover it.
Bitmap Unpacked(TextureLevels& file, int level) {
  Bitmap bitmap{file.Width(level), file.Height(level)};
  int bands = 0;
  file.Read(level, [&](int row, int rows, const std::uint8_t* rgba) {
    // The bytes gathered so far must end where this band starts, so a skipped, repeated or swapped
    // band fails here.
    EXPECT_EQ(row * bitmap.width * Bitmap::kBytesPerPixel, std::ssize(bitmap.rgba));
    bitmap.rgba.insert(bitmap.rgba.end(), rgba, rgba + std::ptrdiff_t{rows} * bitmap.width * Bitmap::kBytesPerPixel);
    ++bands;
  });
  EXPECT_EQ(bitmap.rgba.size(), std::size_t(bitmap.width) * bitmap.height * Bitmap::kBytesPerPixel);
  return bitmap;
}

TEST(TextureLevelsTest, ReadsBackEveryLevelABandAtATime) {
  const TempFolder folder;
  // Wide enough that the full size takes several bands, the last of them short.
  const std::vector<Bitmap> levels = TextureLevels::Make(Ramp(1030, 201));
  ASSERT_EQ(levels.size(), 4u);
  // The fourth level is an eighth of the first, rounded down: 1030 / 8 gives 128 and 201 / 8 gives
  // 25.
  EXPECT_EQ(std::pair(levels[3].width, levels[3].height), std::pair(128, 25));
  TextureLevels::Write(folder.Path() / "page.levels", levels);

  TextureLevels file(folder.Path() / "page.levels");
  ASSERT_EQ(file.Count(), 4);
  for (int level = 0; level < file.Count(); ++level) {
    EXPECT_TRUE(Unpacked(file, level).rgba == levels[level].rgba) << "level " << level;
  }
  // A small picture runs out of levels.
  EXPECT_EQ(TextureLevels::Make(Ramp(3, 2)).size(), 2u);
}

TEST(TextureLevelsTest, ADamagedFileIsRefusedByName) {
  const TempFolder folder;
  TextureLevels::Write(folder.Path() / "page.levels", TextureLevels::Make(Ramp(64, 40)));
  const std::string whole = RequireFile(folder.Path() / "page.levels");
  const auto damaged = [&](const std::string& bytes) {
    folder.Write("bad.levels", bytes);
    try {
      TextureLevels file(folder.Path() / "bad.levels");
      // Opening alone may not touch the pixels, so each level is read too. A file that gets
      // through returns "read", which lacks the file name and fails the expectation.
      for (int level = 0; level < file.Count(); ++level) file.Read(level, [](int, int, const std::uint8_t*) {});
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string("read");
  };
  std::string otherMagic = whole;
  otherMagic[0] = 'X';
  std::string otherVersion = whole;
  otherVersion[4] = 9;
  std::string scrambled = whole;
  // Changing two bytes in place keeps the length, so a size check cannot catch this case.
  scrambled[scrambled.size() - 20] ^= 0x5A;
  scrambled[scrambled.size() - 21] ^= 0x5A;
  for (const std::string& bytes : {whole.substr(0, 30), whole.substr(0, whole.size() - 1), whole + "x", otherMagic,
                                   otherVersion, scrambled, std::string()}) {
    EXPECT_THAT(damaged(bytes), HasSubstr("bad.levels")) << bytes.size() << " bytes";
  }
  EXPECT_THROW(TextureLevels(folder.Path() / "absent.levels"), std::runtime_error);
}

}  // namespace
}  // namespace zv
