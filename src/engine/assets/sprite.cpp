/*
 * Finds a sprite by splitting its path at the first slash: "a/b/c" asks atlas "a" for sprite
 * "b/c". `Art` adds a report to `FindArt` when the result is null. An atlas that throws while
 * loading is reported by both.
 */
#include "engine/assets/sprite.h"

#include <set>

#include <fmt/format.h>

#include "engine/assets/sprite_atlas.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace zv {
namespace {

// Compares whole messages, so a sprite asked for in each frame is logged once, while another
// problem still gets through.
void ReportOnce(std::string problem) {
  static const Owned<std::set<std::string>> reported;
  if (reported->insert(problem).second) Log::Error(std::move(problem));
}

}  // namespace

const Sprite* FindArt(std::string_view path) {
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;

  const std::string_view key = path.substr(0, slash);
  try {
    const auto atlas = SpriteAtlas::LoadAsset(key);
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
  } catch (const std::exception& error) {
    ReportOnce(fmt::format("The atlas {:?} cannot be loaded: {}", key, error.what()));
    return nullptr;
  }
}

const Sprite* Art(std::string_view path) {
  const Sprite* sprite = FindArt(path);
  if (!sprite) ReportOnce(fmt::format("There is no sprite {:?}", path));
  return sprite;
}

}  // namespace zv
