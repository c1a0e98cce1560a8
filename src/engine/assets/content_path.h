#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

/// Where a built content file lies: `relative` below the content folder, which is beside the program's own folder.
std::filesystem::path ContentPath(std::string_view relative = {});

/// The file that an asset key names, `folder`/`key``extension`. Keys can come from outside (a remote level id), so
/// one that is not a plain file name is refused with std::invalid_argument.
std::filesystem::path ContentFile(std::string_view folder, std::string_view key, std::string_view extension = {});

/// The game's one type face.
std::filesystem::path DefaultFontPath();

/// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The bytes of a regular file; throws std::runtime_error, naming it, when it cannot be read.
std::string RequireFile(const std::filesystem::path& path);

}  // namespace zv
