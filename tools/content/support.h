#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace zv::content {

using Path = std::filesystem::path;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Does the work, and puts the place (a file, a line) in front of any error of it.
template <class Work>
auto At(std::string_view place, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Fail("{}: {}", place, error.what());
  }
}

std::string ReadBytes(const Path& file);
void WriteBytes(const Path& file, std::string_view bytes);

std::vector<std::string> Words(std::string_view text);
/// The whole text as a finite number.
double ParseNumber(std::string_view text);
/// Hands over each line of a text file that is not blank without its `#` comment; an error gets the line's number.
void ForEachLine(const Path& file, const std::function<void(std::string_view)>& handle);

/// Runs a program, with no shell, and fails with what it printed unless it succeeds.
void Run(std::vector<std::string> command);

/// A name for a temporary file, which is removed with this object.
class ScratchFile {
 public:
  ScratchFile(const Path& folder, std::string_view extension);
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  const Path path;
};

/// Keeps what is slow to make under a hash of all that it is made from. Several builds may use one cache at once.
class Cache {
 public:
  explicit Cache(Path folder);

  /// The file for those ingredients; `make` is asked to write it when it is not there yet.
  Path Get(std::string_view ingredients, std::string_view extension,
           const std::function<void(const Path&)>& make) const;

 private:
  Path _folder;
};

}  // namespace zv::content
