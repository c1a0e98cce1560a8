#pragma once

#include <string>
#include <vector>

#include "engine/task/task.h"

namespace zv {

/// A dialog of the phone rather than of the game: it covers everything, lists some choices, and can be cancelled.
struct SystemSheet {
  struct Choice {
    /// The name of its node.
    std::string name;
    std::string label;
    std::string detail;
  };

  /// The name of its node. Its cancel button is named "cancel".
  std::string name;
  std::string title;
  std::string subtitle;
  std::vector<Choice> choices;
};

/// Shows the sheet until the player answers, with the index of a choice or, by cancelling, with nothing.
Task<std::optional<size_t>> ShowSystemSheet(SystemSheet sheet);

}  // namespace zv
