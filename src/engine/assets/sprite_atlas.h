#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"

namespace zv {

/// The sprites of one folder of content/art. Loading it reads only the index; a page is decoded when first drawn.
class SpriteAtlas {
 public:
  using SpriteMap = std::map<std::string, Sprite, std::less<>>;

  /// Reads an index that the content builder wrote; throws when it is missing or malformed.
  explicit SpriteAtlas(const std::filesystem::path& indexFile);

  /// The game's atlas of that key, which is read once and then kept for the whole run; null when there is none.
  static std::shared_ptr<SpriteAtlas> LoadAsset(std::string_view key);

  /// Null when the atlas has no such sprite.
  const Sprite* Find(std::string_view name) const;
  const SpriteMap& Sprites() const { return _sprites; }

 private:
  std::deque<Texture> _pages;
  SpriteMap _sprites;
};

}  // namespace zv
