#pragma once

#include <optional>
#include <string>

namespace zv {

struct VarUrizlevelData;

/// A record may come from outside, and the time and memory that its board takes grow with its numbers. Says which of
/// them lies far beyond any playable level; nothing when the record is safe to build.
std::optional<std::string> FindExceededLimit(const VarUrizlevelData& level);

}  // namespace zv
