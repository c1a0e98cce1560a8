#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/serial/value.h"

namespace zv {

/// Where the services that only listen (analytics, attribution, haptics and the like) record what they were told, one
/// JSON line each: `{"sink": "analytics", "name": "level_end", "params": {...}}`.
class EventLog {
 public:
  /// Appends to `file`. Throws `std::runtime_error` when it cannot be opened.
  explicit EventLog(const std::filesystem::path& file);

  /// The line is in the file when this returns. A full disk costs the line, nothing more: a part of it that was
  /// written is taken back, so that the file holds whole lines only, and a warning is logged once until a line fits.
  void Record(std::string_view sink, std::string_view name, Value params = Value::Object());

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
  bool _isRefused = false;
};

}  // namespace zv
