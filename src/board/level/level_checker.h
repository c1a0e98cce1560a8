#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/level/var_urizlevel_data.h"
#include "engine/task/task.h"

namespace zv {

/// A developer's check that packaged level files load, decrypt and make sense.
class ZizoVazaLevelChecker {
 public:
  using LineSink = std::function<void(const std::string&)>;

  static bool IsRunning();
  /// Sends every failure, and then a summary, to `log`, and gives the summary. One bad level never stops the run.
  static Task<std::string> CheckAsync(int fromLevel, int toLevel, LineSink log, LineSink logProgress = {});
  /// The levels that failed in the latest run, in order.
  static const std::vector<int>& FailedIds();

  /// Why the record cannot be level `id`; nothing when it passes.
  static std::optional<std::string> Sanity(int id, const VarUrizlevelData& dto);
};

}  // namespace zv
