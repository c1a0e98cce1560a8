#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/values/bytes.h"

namespace zv {

/// A file as it is, text or not: a packaged level.
struct TextAsset {
  Bytes bytes;

  std::string_view Text() const { return AsText(bytes); }

  /// The file levels/KEY of the built content; null when there is none.
  static std::shared_ptr<TextAsset> LoadAsset(std::string_view key);
};

}  // namespace zv
