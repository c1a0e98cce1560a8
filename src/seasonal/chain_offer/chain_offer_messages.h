#pragma once

namespace zv {

struct StartChainOfferEventMessage {};
/// The season's time has run out, or the last step has been taken.
struct EndChainOfferEventMessage {};

struct ChainOfferStepPurchasedMessage {
  int StepIndex = 0;
};

}  // namespace zv
