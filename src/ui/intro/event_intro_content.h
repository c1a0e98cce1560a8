#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zv {

class Node;

struct EventIntroStep {
  /// "ATLAS/SPRITE"; may be empty.
  std::string art;
  /// A key of the table Tutorial.
  std::string textKey;
  /// Optional: adds to the picture, a node of about 380 by 380.
  std::function<void(Node& picture)> decorate;
};

/// What an intro modal tells. The keys are of the table Tutorial.
struct EventIntroContent {
  std::string titleKey;
  /// Up to four.
  std::vector<EventIntroStep> steps;
  /// Empty for no warning.
  std::string warningKey;
};

}  // namespace zv
