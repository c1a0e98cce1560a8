#pragma once

#include <string>

#include "core/types/booster_type.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

struct Sprite;

struct ModalNewBoosterData {
  BoosterType boosterType = BoosterType::NONE;
  std::string boosterName;
  const Sprite* boosterIcon = nullptr;
  std::string boosterDescription;
  /// Handed on in `ModalNewBoosterClosedMessage`.
  Action onClose;
};

/// Presents a booster that has just been unlocked.
class ModalNewBooster final : public ModalOf<ModalNewBoosterData> {
  Task<> Initialize(ModalNewBoosterData args) override;
  void DidExit() override;

  ModalNewBoosterData _data;
};

template <>
struct ViewBinding<ModalType::modal_new_booster> : Binds<ModalNewBooster> {};

}  // namespace zv
