#include "engine/assets/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace zv {

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(file.c_str()), SDL_FreeSurface);
  const auto failure = [&] {
    return std::runtime_error(fmt::format("cannot decode {}: {}", file.string(), SDL_GetError()));
  };
  if (!image) throw failure();

  const int rowBytes = image->w * kBytesPerPixel;
  Bitmap bitmap{image->w, image->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes) * image->h)};
  if (SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch, SDL_PIXELFORMAT_RGBA32,
                        bitmap.rgba.data(), rowBytes) != 0) {
    throw failure();
  }
  return bitmap;
}

}  // namespace zv
