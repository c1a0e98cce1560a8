#include "engine/serial/serial_error.h"

#include <fmt/format.h>

namespace zv {

SerialError::SerialError(std::string problem) : _problem(std::move(problem)), _message(_problem) {}

void SerialError::InField(std::string_view name) { Within(name); }

void SerialError::InElement(size_t index) { Within(fmt::format("[{}]", index)); }

void SerialError::Within(std::string_view step) {
  const bool needsDot = !_path.empty() && !_path.starts_with('[');
  _path = fmt::format("{}{}{}", step, needsDot ? "." : "", _path);
  _message = fmt::format("{}: {}", _path, _problem);
}

}  // namespace zv
