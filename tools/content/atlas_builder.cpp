#include "content/atlas_builder.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "content/drawing.h"
#include "content/packer.h"
#include "content/picture.h"
#include "engine/assets/texture_levels.h"

namespace zv::content {
namespace {

using Json = nlohmann::json;

constexpr double kDefaultScale = 0.75;
constexpr int kMaxPageSide = 2048;
/// Pixels of repeated edge around each sprite, so that filtering sees no neighbour and tiles meet without a seam.
constexpr int kBorder = 4;

double ReadScale(const Path& settings) {
  const double scale = Json::parse(ReadBytes(settings)).value("scale", kDefaultScale);
  if (scale <= 0) Fail("the scale must be above 0");
  return scale;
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

/// Beside the page, its mipmap levels as the game would make them from it, so that the game only copies them.
void WriteLevels(const Path& page) {
  TextureLevels::Write(Path(page).replace_extension(TextureLevels::kExtension),
                       TextureLevels::Make(Bitmap::Load(page)));
}

void WriteAtlas(const Cache& cache, const Path& target, const std::vector<Drawing>& drawings, double scale) {
  std::vector<Size> cells;
  for (const Drawing& drawing : drawings) {
    const Size size = RasterSize(drawing, scale);
    cells.push_back({size.width + 2 * kBorder, size.height + 2 * kBorder});
  }

  Json pages = Json::array();
  Json sprites = Json::object();
  for (const PackedPage& layout : Pack(cells, kMaxPageSide)) {
    Picture page(layout.size.width, layout.size.height);
    for (const auto& place : layout.places) {
      const Drawing& drawing = drawings[place.index];
      const Size size = RasterSize(drawing, scale);
      const int x = place.x + kBorder;
      const int y = place.y + kBorder;
      At(drawing.file.string(), [&] { page.PasteExtruded(Rasterise(cache, drawing, size), x, y, kBorder); });
      sprites[drawing.file.stem().string()] = Describe(drawing, pages.size(), x, y, size);
    }
    const Path file = fmt::format("{}.{}.png", target.string(), pages.size());
    page.Save(file);
    WriteLevels(file);
    pages.push_back({{"file", file.filename().string()}, {"width", layout.size.width}, {"height", layout.size.height}});
  }
  WriteBytes(target.string() + ".json", Json{{"pages", pages}, {"sprites", sprites}}.dump());
}

}  // namespace

void BuildAtlas(const Cache& cache, const Path& target, const std::vector<Path>& inputs) {
  double scale = kDefaultScale;
  std::vector<Drawing> drawings;
  for (const Path& input : inputs) {
    At(input.string(), [&] {
      if (input.extension() == ".json") {
        scale = ReadScale(input);
      } else {
        drawings.push_back(Drawing::Read(input));
      }
    });
  }
  std::filesystem::create_directories(target.parent_path());
  WriteAtlas(cache, target, drawings, scale);
}

}  // namespace zv::content
