/*
 * Turns a JSON index into texture pages and the sprites that lie on them, and keeps each loaded
 * atlas in a map for the whole process. The constructor makes the pages first, because a sprite
 * stores its page's address and needs the page's size. `Find` hands out pointers into the atlas's
 * own map.
 */
#include "engine/assets/sprite_atlas.h"

#include "engine/assets/content_path.h"
#include "engine/base/process_state.h"
#include "engine/serial/json.h"

namespace zv {
namespace {

/// Two neighbouring numbers of a list.
glm::vec2 Pair(const Value& list, std::size_t first = 0) {
  return {list.AsArray().at(first).AsFloat(), list.AsArray().at(first + 1).AsFloat()};
}

Sprite ReadSprite(const std::string& name, const Value& entry, const Texture& page) {
  const glm::vec2 pageSize(page.UvWidth(), page.UvHeight());
  const glm::vec2 corner = Pair(entry["rect"]);
  const glm::vec2 leftTop = Pair(entry["slice"]);
  const glm::vec2 rightBottom = Pair(entry["slice"], 2);
  // `rect` holds a corner and then a size. With 100, 50, 200, 100 on a page of 1000 by 500, the
  // texture coordinates run from (0.1, 0.1) to (0.3, 0.3).
  return {.name = name,
          .texture = &page,
          .uvTopLeft = corner / pageSize,
          .uvBottomRight = (corner + Pair(entry["rect"], 2)) / pageSize,
          .size = Pair(entry["size"]),
          .slice = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y},
          .pivot = Pair(entry["pivot"]),
          .pixelsPerUnit = entry["ppu"].AsFloat()};
}

}  // namespace

SpriteAtlas::SpriteAtlas(const std::filesystem::path& indexFile) {
  const Value index = ParseJson(RequireFile(indexFile));
  for (const Value& page : index["pages"].AsArray()) {
    std::optional<Texture::Cut> cut;
    // The page that it was cut from comes before it.
    if (const Value& from = page["cut_from"]; !from.IsNil()) cut = Texture::Cut{&_pages.at(from.AsInt())};
    // Appending to a deque leaves earlier pages where they are, so the pointers in `cut` and in
    // the sprites stay good; a vector would move them.
    _pages.emplace_back(indexFile.parent_path() / page["file"].AsText(), page["width"].AsInt(), page["height"].AsInt(),
                        cut);
  }
  for (const auto& [name, entry] : index["sprites"].AsMap()) {
    _sprites[name.AsText()] = ReadSprite(name.AsText(), entry, _pages.at(entry["page"].AsInt()));
  }
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadAsset(std::string_view key) {
  static const Owned<std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>> loaded;
  auto& atlases = *loaded;
  if (const auto known = atlases.find(key); known != atlases.end()) return known->second;

  const std::filesystem::path index = ContentFile("art", key, ".json");
  // A missing atlas is not remembered, so the next call looks on the disk again.
  if (!std::filesystem::is_regular_file(index)) return nullptr;
  // The atlas is built before `emplace` runs, so an index that throws leaves no entry behind and
  // is read again next time.
  return atlases.emplace(key, std::make_shared<SpriteAtlas>(index)).first->second;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
  const auto sprite = _sprites.find(name);
  return sprite == _sprites.end() ? nullptr : &sprite->second;
}

}  // namespace zv
