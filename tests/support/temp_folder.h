#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/base/scratch_folder.h"

namespace zv {

/// A scratch folder that a test fills with files.
class TempFolder : public ScratchFolder {
 public:
  /// Writes a file below the folder, with any folders on the way to it.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path file = Path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
};

}  // namespace zv
