/*
 * Creates a uniquely named temporary folder and deletes it with the object.
 */
#include "engine/base/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace zv {

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zizovaza-XXXXXX";
  // `mkdtemp` writes the chosen name over the X's, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
  _path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace zv
