/*
 * Reads dotted version text part by part into the fields, in order of weight, and writes back the
 * parts that are present.
 */
#include "engine/values/version.h"

#include <array>

#include "engine/values/text.h"

namespace zv {

std::optional<Version> Version::Parse(std::string_view text) {
  Version version;
  const std::array places = {&version.Major, &version.Minor, &version.Build, &version.Revision};
  // Empty parts are kept, so "1..2" fails to parse instead of passing for "1.2".
  const std::vector<std::string> parts = Split(text, '.');
  if (parts.size() < 2 || parts.size() > places.size()) return std::nullopt;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> number = ParseInt(parts[i]);
    // A negative number would be mistaken for an absent part.
    if (!number || *number < 0) return std::nullopt;
    *places[i] = *number;
  }
  return version;
}

std::string Version::ToString() const {
  std::string text = fmt::format("{}.{}", Major, Minor);
  for (const int part : {Build, Revision}) {
    if (part >= 0) text += fmt::format(".{}", part);
  }
  return text;
}

}  // namespace zv
