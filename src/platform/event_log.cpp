#include "platform/event_log.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

#include "engine/base/log.h"
#include "engine/serial/json.h"

namespace zv {

EventLog::EventLog(const std::filesystem::path& file) : _file(std::fopen(file.c_str(), "ae"), std::fclose) {
  if (!_file) throw std::runtime_error(fmt::format("cannot write to {}: {}", file.string(), std::strerror(errno)));
  // Without a buffer a line is one write, so a killed process leaves no half line.
  std::setvbuf(_file.get(), nullptr, _IONBF, 0);
}

void EventLog::Record(std::string_view sink, std::string_view name, Value params) {
  if (params.IsNil()) params = Value::Object();
  const std::string line =
      WriteJson(Value::Object({{"sink", sink}, {"name", name}, {"params", std::move(params)}})) + '\n';
  const off_t before = lseek(fileno(_file.get()), 0, SEEK_END);
  if (std::fwrite(line.data(), 1, line.size(), _file.get()) == line.size()) {
    _isRefused = false;
    return;
  }
  const int error = errno;
  std::clearerr(_file.get());
  if (before >= 0 && ftruncate(fileno(_file.get()), before) != 0) {
    // The half line stays; the next one starts on a line of its own, so that only this one is lost.
    std::fputc('\n', _file.get());
  }
  if (!std::exchange(_isRefused, true))
    Log::Warning(fmt::format("The event {} could not be recorded: {}", name, std::strerror(error)));
}

}  // namespace zv
