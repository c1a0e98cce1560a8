/*
 * Locates built content and reads files whole. `ContentPath` joins a name to the content folder,
 * which is looked up once; `ContentFile` checks the key before it does the same. `RequireFile`
 * turns the empty result of `ReadFile` into an exception.
 */
#include "engine/assets/content_path.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL_filesystem.h>
#include <fmt/format.h>

namespace zv {
namespace {

std::filesystem::path FindContentFolder() {
  // SDL allocates this string, so `SDL_free` must release it. When SDL gives null, the working
  // directory stands in for the program's folder.
  const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
  return (std::filesystem::path(programFolder ? programFolder.get() : ".") / "../content").lexically_normal();
}

bool IsPlainFileName(std::string_view name) {
  // The length is given because the view would otherwise end at the NUL, which has to count as a
  // separator too.
  constexpr std::string_view kSeparators("/\\\0", 3);
  return !name.empty() && !name.starts_with('.') && name.find_first_of(kSeparators) == std::string_view::npos;
}

}  // namespace

std::filesystem::path ContentPath(std::string_view relative) {
  static const std::filesystem::path folder = FindContentFolder();
  return folder / relative;
}

std::filesystem::path ContentFile(std::string_view folder, std::string_view key, std::string_view extension) {
  if (!IsPlainFileName(key)) throw std::invalid_argument(fmt::format("{:?} is not an asset key", key));
  return ContentPath(folder) / fmt::format("{}{}", key, extension);
}

std::filesystem::path DefaultFontPath() { return ContentPath("fonts/Mplus2-ExtraBold.otf"); }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;

  std::ifstream file(path, std::ios::binary);
  std::string bytes(size, '\0');
  // A file that has become shorter since its size was taken gives nothing rather than part of its
  // bytes. An empty file gives an empty string.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::string RequireFile(const std::filesystem::path& path) {
  if (auto bytes = ReadFile(path)) return *std::move(bytes);
  throw std::runtime_error(fmt::format("cannot read {}", path.string()));
}

}  // namespace zv
