#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/buttons.h"

namespace zv {

class Rig;
struct ResourceItem;

/// The card of one step: its rewards over its price, locked until it is the current one.
class ChainOfferStepItem final : public Component {
 public:
  static constexpr Vec2 kSize{440, 420};
  static constexpr float kBounceDuration = 0.18f;
  static constexpr float kVanishDuration = 0.22f;
  static constexpr float kMoveDuration = 0.28f;
  static constexpr float kMoveSettleDuration = 0.12f;

  /// The step must exist.
  explicit ChainOfferStepItem(int stepIndex) : _stepIndex(stepIndex) {}

  int StepIndex() const { return _stepIndex; }
  /// Breaks the lock when the step has just become the current one.
  void Refresh();
  /// Moves under `root`, swells and vanishes.
  void PlayPurchasedAnim(Node& root);
  /// Slides to an anchored position, a little past it and back.
  void PlayMoveTo(Vec2 target, float delay);

  Signal<> OnClickBuy;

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
