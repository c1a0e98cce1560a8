/*
 * Remembers when each texture was last drawn and what it weighs, and evicts the longest undrawn
 * when a new one needs room. BeginFrame must come before the frame's calls to Use: it stamps the
 * known textures, so that making room for one cannot evict another that is drawn later in the
 * frame.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>

#include "engine/assets/texture.h"

namespace zv {
namespace {

/// Of the levels that it keeps: each is a quarter of the one before.
std::size_t BytesOf(const Texture& texture) {
  const Texture::Levels kept = texture.LevelsToKeep();
  std::size_t bytes = 0;
  for (int level = kept.first; level <= kept.last; ++level) {
    // A narrow side reaches zero before the long one: 256 by 1 would shift to 128 by 0.
    bytes += static_cast<std::size_t>(std::max(1, texture.Width() >> level)) * std::max(1, texture.Height() >> level) *
             Bitmap::kBytesPerPixel;
  }
  return bytes;
}

}  // namespace

void TextureCache::BeginFrame(std::span<const Texture* const> drawn) {
  ++_frame;
  for (const Texture* texture : drawn) {
    if (const auto known = std::ranges::find(_entries, texture, &Entry::texture); known != _entries.end()) {
      known->lastFrame = _frame;
    }
  }
}

void TextureCache::Use(const Texture& texture) {
  if (const auto known = std::ranges::find(_entries, &texture, &Entry::texture); known != _entries.end()) {
    known->lastFrame = _frame;
    return;
  }
  const std::size_t bytes = BytesOf(texture);
  MakeRoom(bytes);
  _entries.push_back({&texture, _frame, bytes});
  _bytes += bytes;
}

void TextureCache::Forget(const Texture& texture) {
  const auto known = std::ranges::find(_entries, &texture, &Entry::texture);
  if (known == _entries.end()) return;
  _bytes -= known->bytes;
  _entries.erase(known);
}

void TextureCache::MakeRoom(std::size_t bytes) {
  while (!_entries.empty() && _bytes + bytes > _budgetBytes) {
    // A copy, as Forget erases the entry while its texture is still needed.
    const Entry oldest = std::ranges::min(_entries, {}, &Entry::lastFrame);
    // If even the oldest belongs to this frame, so do the others.
    if (oldest.lastFrame >= _frame) return;
    Forget(*oldest.texture);
    oldest.texture->SetGpu(0, nullptr);
  }
}

}  // namespace zv
