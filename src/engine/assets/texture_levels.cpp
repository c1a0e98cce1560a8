/*
 * Stores mipmap levels in one file and reads them back: a table of little-endian 32-bit numbers,
 * then the compressed bands in the table's order. `Write` fills the table and the bands side by
 * side and puts them out together. The constructor reads and checks the whole table and turns band
 * sizes into file offsets, so that `ReadBand` can seek straight to any band. `Read` loops over
 * `ReadBand` with a single buffer. `ReadBand` moves the one stream and refills the one packed
 * buffer, so calls on the same object must not overlap.
 */
#include "engine/assets/texture_levels.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include "engine/assets/texture.h"

namespace zv {
namespace {

constexpr std::array<char, 4> kMagic{'Z', 'V', 'L', 'V'};
constexpr std::uint32_t kVersion = 1;
/// A band's pixels: small enough to cost nothing next to a page, large enough that the device takes few copies.
constexpr std::size_t kBandBytes = 256 << 10;
/// Larger than any page, and small enough that a level's size cannot overflow.
constexpr std::uint32_t kLargestSide = 1 << 14;

/// Of a band's compressed bytes, which LZ4 itself does not check.
std::uint32_t Checksum(const char* bytes, std::size_t size) {
  return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(size)));
}

std::size_t RowBytes(int width) { return static_cast<std::size_t>(width) * Bitmap::kBytesPerPixel; }

// Lowest byte first whatever the machine's own order, as `Cursor::Next` expects: 1 becomes the
// bytes 1, 0, 0, 0.
void Put(std::string& out, std::uint32_t value) {
  for (int byte = 0; byte < 4; ++byte) out.push_back(static_cast<char>(value >> (8 * byte) & 0xFF));
}

/// Reads the file's numbers in order, and fails once it would read past its end.
class Cursor {
 public:
  Cursor(std::istream& in, const std::filesystem::path& file) : _in(in), _file(file) {}

  /// Fails unless the next bytes are these.
  void Expect(const std::array<char, 4>& expected) {
    std::array<char, 4> bytes{};
    if (!_in.read(bytes.data(), bytes.size()) || bytes != expected) throw Damaged();
    _at += bytes.size();
  }
  std::uint32_t Next() {
    std::array<char, 4> bytes{};
    if (!_in.read(bytes.data(), bytes.size())) throw Damaged();
    _at += bytes.size();
    std::uint32_t value = 0;
    for (int byte = 4; byte-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[byte]);
    return value;
  }
  // For widths, heights and band rows alike. Refusing 0 here also keeps the constructor from
  // dividing by zero band rows, and the upper limit lets the value fit an int.
  std::uint32_t NextSide() {
    const std::uint32_t side = Next();
    if (side == 0 || side > kLargestSide) throw Damaged();
    return side;
  }
  std::size_t At() const { return _at; }
  std::runtime_error Damaged() const { return std::runtime_error(fmt::format("{} is damaged", _file.string())); }

 private:
  std::istream& _in;
  const std::filesystem::path& _file;
  std::size_t _at = 0;
};

}  // namespace

std::vector<Bitmap> TextureLevels::Make(Bitmap picture) {
  std::vector<Bitmap> levels;
  levels.push_back(std::move(picture));
  // With a last level of 3 this makes at most four pictures, levels 0 to 3. A 4x2 picture stops
  // sooner, at three: 4x2, 2x1, 1x1.
  while (std::ssize(levels) <= Texture::kLastMipLevel && (levels.back().width > 1 || levels.back().height > 1)) {
    levels.push_back(levels.back().Halved());
  }
  return levels;
}

void TextureLevels::Write(const std::filesystem::path& file, std::span<const Bitmap> levels) {
  std::string table(kMagic.begin(), kMagic.end());
  Put(table, kVersion);
  Put(table, static_cast<std::uint32_t>(levels.size()));
  std::string bands;
  std::vector<char> packed;
  for (const Bitmap& level : levels) {
    // As many whole rows as fit a band, but at least one and no more than the level has, since the
    // constructor refuses a band taller than its level. At 4 bytes a pixel, a row 2048 wide takes
    // 8192 bytes, so a band holds 262144 / 8192 = 32 rows.
    const int bandRows =
        std::min(level.height, static_cast<int>(std::max<std::size_t>(1, kBandBytes / RowBytes(level.width))));
    // Rounded up, so that leftover rows get a band: 100 rows in bands of 32 make (100 + 31) / 32 =
    // 4 bands, the last of 4 rows.
    const int count = (level.height + bandRows - 1) / bandRows;
    for (const int number : {level.width, level.height, bandRows, count})
      Put(table, static_cast<std::uint32_t>(number));
    for (int band = 0; band < count; ++band) {
      const int rows = std::min(bandRows, level.height - band * bandRows);
      const auto* plain = reinterpret_cast<const char*>(level.rgba.data()) +
                          static_cast<std::size_t>(band) * bandRows * RowBytes(level.width);
      const auto plainBytes = static_cast<int>(rows * RowBytes(level.width));
      // The most that LZ4 can need for this input, so that pixels which do not compress still fit.
      packed.resize(LZ4_compressBound(plainBytes));
      const int size =
          LZ4_compress_HC(plain, packed.data(), plainBytes, static_cast<int>(packed.size()), LZ4HC_CLEVEL_DEFAULT);
      if (size <= 0) throw std::runtime_error(fmt::format("cannot compress a level of {}", file.string()));
      // Only the size and the checksum go into the table. The reader adds up the sizes to find
      // each band, so the order here must match the order of the appended bytes.
      Put(table, static_cast<std::uint32_t>(size));
      Put(table, Checksum(packed.data(), size));
      bands.append(packed.data(), size);
    }
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << table << bands;
  // Flushing here makes a full disk show up as an exception; the stream's destructor would swallow
  // it.
  if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

TextureLevels::TextureLevels(const std::filesystem::path& file) : _file(file), _in(file, std::ios::binary) {
  std::error_code error;
  // The overload with an error code does not throw, so a missing file ends in the same exception
  // as one that cannot be opened.
  const auto fileBytes = std::filesystem::file_size(file, error);
  if (error || !_in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  Cursor cursor(_in, file);
  cursor.Expect(kMagic);
  if (cursor.Next() != kVersion) throw std::runtime_error(fmt::format("{} is of another version", file.string()));
  const std::uint32_t count = cursor.Next();
  std::vector<std::vector<std::uint32_t>> sizes;
  for (std::uint32_t level = 0; level < count; ++level) {
    Level& read = _levels.emplace_back();
    read.width = static_cast<int>(cursor.NextSide());
    read.height = static_cast<int>(cursor.NextSide());
    read.bandRows = static_cast<int>(cursor.NextSide());
    if (read.bandRows > read.height) throw cursor.Damaged();
    const std::uint32_t bands = cursor.Next();
    // The count follows from the height and the band rows, so a table that disagrees is refused
    // before its bands are read. It also bounds the loop below to `kLargestSide` bands a level.
    if (bands != (static_cast<std::uint32_t>(read.height) + read.bandRows - 1) / read.bandRows) throw cursor.Damaged();
    auto& bandSizes = sizes.emplace_back();
    for (std::uint32_t band = 0; band < bands; ++band) {
      bandSizes.push_back(cursor.Next());
      read.checksums.push_back(cursor.Next());
    }
  }
  // The bands follow the table, in the same order.
  std::size_t start = cursor.At();
  // Running sums turn sizes into offsets. If the table ends at byte 100 and a level's bands take
  // 10 and 20 bytes, its starts are 100, 110 and 130, and the next level begins at 130. The extra
  // entry gives the last band an end.
  for (std::size_t level = 0; level < _levels.size(); ++level) {
    for (const std::uint32_t size : sizes[level]) {
      _levels[level].bandStarts.push_back(start);
      start += size;
    }
    _levels[level].bandStarts.push_back(start);
  }
  // The bands must fill the rest of the file exactly, so a file that was cut short or has bytes
  // added is refused at once.
  if (start != fileBytes) throw cursor.Damaged();
}

void TextureLevels::ReadBand(int level, int band, std::uint8_t* rgba) {
  const Level& read = _levels.at(level);
  const int rows = std::min(read.bandRows, read.height - band * read.bandRows);
  const auto expected = static_cast<int>(rows * RowBytes(read.width));
  // A band number equal to the count passes this lookup, because of the extra entry, but fails the
  // next one with std::out_of_range, before `checksums` is indexed unchecked.
  const std::size_t start = read.bandStarts.at(band);
  const auto size = static_cast<int>(read.bandStarts.at(band + 1) - start);
  _packed.resize(size);
  _in.seekg(static_cast<std::streamoff>(start));
  // The order matters: the bytes must have been read before they are summed, and must match their
  // checksum before LZ4 unpacks them. Unpacking to fewer bytes than expected also counts as
  // damage, as the last rows would be left unwritten.
  const bool intact = _in.read(_packed.data(), size) && Checksum(_packed.data(), size) == read.checksums[band] &&
                      LZ4_decompress_safe(_packed.data(), reinterpret_cast<char*>(rgba), size, expected) == expected;
  if (!intact) throw std::runtime_error(fmt::format("{} is damaged", _file.string()));
}

void TextureLevels::Read(int level, const std::function<void(int row, int rows, const std::uint8_t* rgba)>& take) {
  const Level& read = _levels.at(level);
  // One buffer serves every band, so `take` must use or copy the pixels before it returns. For 100
  // rows in bands of 32 it is called with rows 0, 32, 64 and 96, the last time for 4 rows.
  std::vector<std::uint8_t> band(read.bandRows * RowBytes(read.width));
  for (int index = 0; index < Bands(level); ++index) {
    ReadBand(level, index, band.data());
    const int row = index * read.bandRows;
    take(row, std::min(read.bandRows, read.height - row), band.data());
  }
}

}  // namespace zv
