#include "platform/event_log.h"

#include <cerrno>
#include <cstring>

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
  if (std::fwrite(line.data(), 1, line.size(), _file.get()) != line.size()) {
    Log::Warning(fmt::format("The event {} could not be recorded: {}", name, std::strerror(errno)));
  }
}

}  // namespace zv
