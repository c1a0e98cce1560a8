#include "engine/render/texture_cache.h"

#include <algorithm>

#include "engine/assets/texture.h"

namespace zv {
namespace {

/// Mipmaps add a third.
std::size_t BytesOf(const Texture& texture) {
  return static_cast<std::size_t>(texture.Width()) * texture.Height() * Bitmap::kBytesPerPixel * 4 / 3;
}

}  // namespace

void TextureCache::Use(const Texture& texture) {
  if (const auto known = std::ranges::find(_entries, &texture, &Entry::texture); known != _entries.end()) {
    known->lastFrame = _frame;
    return;
  }
  MakeRoom(BytesOf(texture));
  _entries.push_back({&texture, _frame});
  _bytes += BytesOf(texture);
}

void TextureCache::Forget(const Texture& texture) {
  if (std::erase_if(_entries, [&](const Entry& entry) { return entry.texture == &texture; }))
    _bytes -= BytesOf(texture);
}

void TextureCache::MakeRoom(std::size_t bytes) {
  while (!_entries.empty() && _bytes + bytes > _budgetBytes) {
    const Entry oldest = std::ranges::min(_entries, {}, &Entry::lastFrame);
    // What the last frame drew may be yet to come in this one.
    if (oldest.lastFrame >= _frame - 1) return;
    Forget(*oldest.texture);
    oldest.texture->SetGpu(0, nullptr);
  }
}

}  // namespace zv
