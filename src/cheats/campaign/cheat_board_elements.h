#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace zv {

/// Plays the opening animations of the board's locks, and the key's flight, by hand on the level being played. The
/// locks and their counts stay as they are.
class CheatBoardElements final : public Component {
 private:
  void Build() override;
  template <class T>
  Action Try(std::string_view what, void (T::*tool)());
};

}  // namespace zv
