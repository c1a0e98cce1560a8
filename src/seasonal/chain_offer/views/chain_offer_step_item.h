#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "engine/values/enum.h"
#include "ui/kit/buttons.h"

namespace zv {

class Rig;
struct ResourceItem;

ZV_ENUM(ChainOfferStepItemState, Canbuy, Lock);

/// How a card looks in one state.
struct ChainOfferStepItemData {
  ChainOfferStepItemState state = ChainOfferStepItemState::Lock;
  const Sprite* background = nullptr;
};

/// The card of one step: its rewards over its price, locked until it is the current one.
class ChainOfferStepItem final : public Component {
 public:
  static constexpr Vec2 kSize{440, 420};

  /// The step must exist.
  explicit ChainOfferStepItem(int stepIndex) : _stepIndex(stepIndex) {}

  int StepIndex() const { return _stepIndex; }
  /// Breaks the lock when the step has just become the current one.
  void Refresh();
  /// Moves under `root`, swells and vanishes.
  void PlayPurchasedAnim(Node& root);
  /// Slides to an anchored position, a little past it and back.
  void PlayMoveTo(Vec2 target, float delay);
  float MoveDuration() const { return moveDuration + moveSettleDuration; }
  float PurchasedAnimDuration() const { return bounceDuration + vanishDuration; }

  Signal<> OnClickBuy;

  /// The card's background in each state.
  std::map<ChainOfferStepItemState, ChainOfferStepItemData> chainOfferData{
      {ChainOfferStepItemState::Canbuy, {ChainOfferStepItemState::Canbuy, Art("ChainOffer_Atlas/card_open")}},
      {ChainOfferStepItemState::Lock, {ChainOfferStepItemState::Lock, Art("ChainOffer_Atlas/card_locked")}}};
  float bounceScale = 1.12f;
  float bounceDuration = 0.18f;
  float vanishDuration = 0.22f;
  float moveDuration = 0.28f;
  /// In layout units.
  float moveOvershoot = 20;
  float moveSettleDuration = 0.12f;

 private:
  void Build() override;
  void OnCreate() override;
  void AddRewards(const std::vector<ResourceItem>& rewards);
  void UpdatePrice();
  void ApplyState(bool canBuy, bool playUnlock);

  int _stepIndex;
  bool _canBuy = false;
  Ref<Image> _background;
  Ref<kit::LabelButton> _purchaseBtn;
  Ref<Rig> _lockAnim;
  Ref<Node> _canBuyFx;
  Tween _move;
};

}  // namespace zv
