#pragma once

#include <functional>

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// Says that the season is over. Its argument, a `std::function<void(bool)>`, runs once it has left, and is told
/// whether the player chose to continue.
class ModalBattlePassNewSeason final : public ModalOf<std::function<void(bool)>> {
 private:
  void Build() override;
  Task<> Initialize(std::function<void(bool)> args) override;

  bool _isContinuing = false;
};

template <>
struct ViewBinding<ModalType::modal_battle_pass_new_season> : Binds<ModalBattlePassNewSeason> {};

}  // namespace zv
