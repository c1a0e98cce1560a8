#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Runs the level checker over a range of packaged levels, behind `ModalLevelCheck`.
class CheatLevelCheck final : public Component {
 public:
  static constexpr int DEFAULT_FROM = 1;
  static constexpr int DEFAULT_TO = 500;

  struct Range {
    int from;
    int to;

    bool operator==(const Range&) const = default;
  };

  /// A bound below 1 takes its default, and the range never runs backwards.
  static Range RangeOf(int typedFrom, int typedTo);

 private:
  void Build() override;
  Task<> RunAsync();

  Ref<TextField> _fromInput;
  Ref<TextField> _toInput;
};

}  // namespace zv
