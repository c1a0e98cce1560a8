#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// Asks for a review in the store. It stays open when the store fails, so that the player can try again.
class ModalRateUs final : public Modal {
  void Build() override;
  void OnClickMaybeLater();
  void OnClickRateUs();
  Routine RunReviewFlow();

  RoutineHandle _review;
};

template <>
struct ViewBinding<ModalType::modal_rate_us> : Binds<ModalRateUs> {};

}  // namespace zv
