/*
 * Reads level files whole; an unreadable one gives null, a malformed key throws.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/content_path.h"

namespace zv {

std::shared_ptr<TextAsset> TextAsset::LoadAsset(std::string_view key) {
  const auto file = ReadFile(ContentFile("levels", key));
  return file ? std::make_shared<TextAsset>(ToBytes(*file)) : nullptr;
}

}  // namespace zv
