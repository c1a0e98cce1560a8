#pragma once

#include "engine/navigation/view.h"
#include "seasonal/chain_offer/chain_offer_messages.h"

namespace zv {

class ChainOfferStepController;
class TimeRemainUI;

/// The chain offer. It closes when the offer does, and then shows all that was taken while it was open.
class ModalChainOffer final : public Modal {
 private:
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  void DidEnter() override;
  void DidExit() override;

  Task<> OnStepPurchased(ChainOfferStepPurchasedMessage message);
  void CloseAtOnce() { CloseAsync(false).Forget(); }

  Ref<ChainOfferStepController> _stepController;
  Ref<TimeRemainUI> _timeRemainUI;
  Ref<Node> _blockRaycast;
  bool _playingAnim = false;
};

}  // namespace zv
