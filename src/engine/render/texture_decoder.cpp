#include "engine/render/texture_decoder.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/assets/texture.h"

namespace zv {
namespace {

MipLevels Read(const Texture& texture, int smallestLevel) {
  MipLevels levels;
  levels.push_back(texture.ReadPixels());
  while (static_cast<int>(levels.size()) <= smallestLevel && (levels.back().width > 1 || levels.back().height > 1))
    levels.push_back(levels.back().Halved());
  return levels;
}

}  // namespace

TextureDecoder::TextureDecoder(int smallestLevel) : _smallestLevel(smallestLevel) {
  // The decoder starts itself on first use, which is not safe to do from several threads at once.
  IMG_Init(IMG_INIT_PNG);
}

void TextureDecoder::Start(const Texture& texture) {
  if (std::ranges::find(_pending, &texture, &decltype(_pending)::value_type::first) != _pending.end()) return;
  _pending.emplace_back(&texture, std::async(std::launch::async, Read, std::cref(texture), _smallestLevel));
}

MipLevels TextureDecoder::Take(const Texture& texture) {
  const auto started = std::ranges::find(_pending, &texture, &decltype(_pending)::value_type::first);
  if (started == _pending.end()) return Read(texture, _smallestLevel);
  std::future<MipLevels> levels = std::move(started->second);
  _pending.erase(started);
  return levels.get();
}

void TextureDecoder::Clear() {
  for (auto& [texture, levels] : _pending) levels.wait();
  _pending.clear();
}

}  // namespace zv
