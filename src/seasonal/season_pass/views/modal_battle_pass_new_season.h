#pragma once

#include <functional>

#include "engine/navigation/view.h"

namespace zv {

/// Says that the season is over. Its argument, a `std::function<void(bool)>`, runs once it has left, and is told
/// whether the player chose to continue.
class ModalBattlePassNewSeason final : public Modal {
 private:
  void Build() override;
  Task<> Initialize(ViewArgs args) override;

  bool _isContinuing = false;
};

}  // namespace zv
