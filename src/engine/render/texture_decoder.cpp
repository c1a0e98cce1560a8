#include "engine/render/texture_decoder.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/assets/texture.h"

namespace zv {
namespace {

/// Each holds a whole page in memory until it is uploaded: more at once would cost more memory than they save time.
constexpr std::size_t kMostAtOnce = 2;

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
  const bool known = std::ranges::find(_queued, &texture) != _queued.end() ||
                     std::ranges::find(_running, &texture, &Running::first) != _running.end();
  if (known) return;
  _queued.push_back(&texture);
  StartWhatFits();
}

MipLevels TextureDecoder::Take(const Texture& texture) {
  const auto running = std::ranges::find(_running, &texture, &Running::first);
  if (running == _running.end()) {
    std::erase(_queued, &texture);
    return Read(texture, _smallestLevel);
  }
  std::future<MipLevels> levels = std::move(running->second);
  _running.erase(running);
  StartWhatFits();
  return levels.get();
}

void TextureDecoder::Clear() {
  _queued.clear();
  for (auto& [texture, levels] : _running) levels.wait();
  _running.clear();
}

void TextureDecoder::StartWhatFits() {
  while (!_queued.empty() && _running.size() < kMostAtOnce) {
    const Texture& texture = *_queued.front();
    _queued.erase(_queued.begin());
    _running.emplace_back(&texture, std::async(std::launch::async, Read, std::cref(texture), _smallestLevel));
  }
}

}  // namespace zv
