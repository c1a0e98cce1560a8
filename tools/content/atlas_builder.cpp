#include "content/atlas_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include <nlohmann/json.hpp>

#include "content/drawing.h"
#include "content/packer.h"
#include "content/picture.h"
#include "engine/assets/texture.h"
#include "engine/assets/texture_levels.h"

namespace zv::content {
namespace {

using Json = nlohmann::json;

constexpr double kDefaultScale = 0.75;
constexpr int kMaxPageSide = 2048;
/// Pixels of repeated edge around each sprite, so that filtering sees no neighbour and tiles meet without a seam.
constexpr int kBorder = 4;

struct Settings {
  double scale = kDefaultScale;
  /// The sprites that each get a page of their own as well: by name, or by the beginning of their names for one that
  /// ends in an underscore.
  std::vector<std::string> ownPages;
};

Settings ReadSettings(const Path& file) {
  const Json json = Json::parse(ReadBytes(file));
  Settings settings{.scale = json.value("scale", kDefaultScale),
                    .ownPages = json.value("own_pages", std::vector<std::string>{})};
  if (settings.scale <= 0) Fail("the scale must be above 0");
  return settings;
}

/// A drawing too large for a page at the atlas's scale gets a smaller scale of its own.
Size RasterSize(const Drawing& drawing, double scale) {
  scale = std::min(scale, (kMaxPageSide - 2 * kBorder) / std::max(drawing.width, drawing.height));
  const auto pixels = [scale](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
  return {pixels(drawing.width), pixels(drawing.height)};
}

Picture Rasterise(const Cache& cache, const Drawing& drawing, Size size) {
  const std::string width = std::to_string(size.width);
  const std::string height = std::to_string(size.height);
  Picture picture =
      Picture::Load(cache.Get(fmt::format("{}x{} {}", width, height, drawing.source), ".png", [&](const Path& png) {
        Run({RSVG_CONVERT, "--width", width, "--height", height, "--output", png, drawing.file});
      }));
  picture.Premultiply();
  return picture;
}

Json Describe(const Drawing& drawing, std::size_t page, int x, int y, Size size) {
  return {{"page", page},
          {"rect", {x, y, size.width, size.height}},
          {"size", {drawing.width, drawing.height}},
          {"slice", drawing.slice},
          {"pivot", drawing.pivot},
          {"ppu", drawing.pixelsPerUnit}};
}

/// A sprite's own page: the block of its shared page around its cell, from and to where the last level's pixels begin
/// and end, on a page whose sides are powers of two, which the game repeats. The shared page's pixel (x, y) lies at
/// (x, y) modulo its sides, so that the sprite keeps its texture coordinates there and samples the same pixels.
Picture CutOut(const Picture& page, Size pageSize, int x, int y, Size size) {
  constexpr int kAlign = 1 << Texture::kLastMipLevel;
  const auto side = [](int from, int to) {
    const int start = from / kAlign * kAlign;
    return std::pair(start, static_cast<int>(std::bit_ceil(static_cast<unsigned>(to - start))));
  };
  const auto [left, width] = side(x - kBorder, x + size.width + kBorder);
  const auto [top, height] = side(y - kBorder, y + size.height + kBorder);
  const int right = std::min(pageSize.width, left + width);
  const int bottom = std::min(pageSize.height, top + height);
  Picture cut(width, height);
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) cut.At(column % width, row % height) = page.At(column, row);
  }
  return cut;
}

bool HasOwnPage(const Drawing& drawing, const Settings& settings) {
  const std::string name = drawing.file.stem().string();
  return std::ranges::any_of(settings.ownPages, [&](const std::string& named) {
    return named.ends_with('_') ? name.starts_with(named) : name == named;
  });
}

void WriteAtlas(const Cache& cache, const Path& target, const std::vector<Drawing>& drawings,
                const Settings& settings) {
  std::vector<Size> cells;
  for (const Drawing& drawing : drawings) {
    const Size size = RasterSize(drawing, settings.scale);
    cells.push_back({size.width + 2 * kBorder, size.height + 2 * kBorder});
  }

  Json pages = Json::array();
  Json sprites = Json::object();
  const auto writePage = [&](const Picture& picture, Json entry, int levels) {
    const Path file = fmt::format("{}.{}.png", target.string(), pages.size());
    picture.Save(file);
    std::vector<Bitmap> made = TextureLevels::Make(Bitmap::Load(file));
    made.resize(std::min<std::size_t>(made.size(), levels));
    TextureLevels::Write(Path(file).replace_extension(TextureLevels::kExtension), made);
    entry["file"] = file.filename().string();
    pages.push_back(std::move(entry));
  };
  // The shared pages keep every sprite, so that those left on them draw as they always have, and so that a draw of a
  // sprite with a page of its own that the game cannot make from it is made from the shared page.
  for (const PackedPage& layout : Pack(cells, kMaxPageSide)) {
    Picture page(layout.size.width, layout.size.height);
    std::vector<std::pair<const Drawing*, std::array<int, 2>>> ownPages;
    const std::size_t shared = pages.size();
    for (const auto& place : layout.places) {
      const Drawing& drawing = drawings[place.index];
      const Size size = RasterSize(drawing, settings.scale);
      const int x = place.x + kBorder;
      const int y = place.y + kBorder;
      At(drawing.file.string(), [&] { page.PasteExtruded(Rasterise(cache, drawing, size), x, y, kBorder); });
      if (HasOwnPage(drawing, settings)) ownPages.push_back({&drawing, {x, y}});
      sprites[drawing.file.stem().string()] = Describe(drawing, shared, x, y, size);
    }
    writePage(page, {{"width", layout.size.width}, {"height", layout.size.height}}, Texture::kLastMipLevel + 1);
    for (const auto& [drawing, at] : ownPages) {
      const Size size = RasterSize(*drawing, settings.scale);
      sprites[drawing->file.stem().string()] = Describe(*drawing, pages.size(), at[0], at[1], size);
      const Picture cut = CutOut(page, layout.size, at[0], at[1], size);
      writePage(cut, {{"width", cut.Width()}, {"height", cut.Height()}, {"cut_from", shared}},
                Texture::LastExactLevel(layout.size.width, layout.size.height) + 1);
    }
  }
  WriteBytes(target.string() + ".json", Json{{"pages", pages}, {"sprites", sprites}}.dump());
}

}  // namespace

void BuildAtlas(const Cache& cache, const Path& target, const std::vector<Path>& inputs) {
  Settings settings;
  std::vector<Drawing> drawings;
  for (const Path& input : inputs) {
    At(input.string(), [&] {
      if (input.extension() == ".json") {
        settings = ReadSettings(input);
      } else {
        drawings.push_back(Drawing::Read(input));
      }
    });
  }
  std::filesystem::create_directories(target.parent_path());
  WriteAtlas(cache, target, drawings, settings);
}

}  // namespace zv::content
