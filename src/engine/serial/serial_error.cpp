/*
 * Builds error messages whose place grows outwards: each step is put in front of the path, and the
 * whole message is rebuilt at once, so `what()` just returns a finished string.
 */
#include "engine/serial/serial_error.h"

#include <fmt/format.h>

namespace zv {
namespace {

constexpr size_t kMostQuoted = 200;

}  // namespace

std::string Excerpt(std::string_view text) {
  if (text.size() <= kMostQuoted) return std::string(text);
  size_t cut = kMostQuoted;
  // Not inside a character of several bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("{}… ({} more bytes)", text.substr(0, cut), text.size() - cut);
}

SerialError::SerialError(std::string problem) : _problem(std::move(problem)), _message(_problem) {}

void SerialError::InField(std::string_view name) { Within(Excerpt(name)); }

void SerialError::InElement(size_t index) { Within(fmt::format("[{}]", index)); }

void SerialError::Within(std::string_view step) {
  // "slotCount", then "[2]", then "boxes" become "[2].slotCount" and "boxes[2].slotCount": no dot
  // before an index.
  const bool needsDot = !_path.empty() && !_path.starts_with('[');
  _path = fmt::format("{}{}{}", step, needsDot ? "." : "", _path);
  _message = fmt::format("{}: {}", _path, _problem);
}

}  // namespace zv
