#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

/// A sound effect or a tune. Its samples are read when it is first played on a device.
struct AudioClip {
  std::string name;
  std::filesystem::path file;

  /// The clip made from content/sounds/KEY.sound; null when there is none.
  static std::shared_ptr<AudioClip> LoadAsset(std::string_view key);
};

}  // namespace zv
