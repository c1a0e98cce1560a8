#pragma once

#include "engine/navigation/view.h"
#include "seasonal/chain_offer/chain_offer_messages.h"
#include "ui/service/view_types.h"

namespace zv {

class ChainOfferStepController;
class TimeRemainUI;

/// The chain offer. It closes when the offer does, and then shows all that was taken while it was open.
class ModalChainOffer final : public ModalOf<> {
 private:
  void Build() override;
  Task<> Initialize() override;
  void DidEnter() override;
  void DidExit() override;

  Task<> OnStepPurchased(ChainOfferStepPurchasedMessage message);
  void CloseAtOnce() { CloseAsync(false).Forget(); }

  Ref<ChainOfferStepController> _stepController;
  Ref<TimeRemainUI> _timeRemainUI;
  Ref<Node> _blockRaycast;
  bool _playingAnim = false;
};

template <>
struct ViewBinding<ModalType::modal_chain_offer> : Binds<ModalChainOffer> {};

}  // namespace zv
