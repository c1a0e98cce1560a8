/*
 * Shows an earned amount, and plays its multiplier as a punch, a badge popping in and a number
 * counting up. Show must come first, as it sets the amounts that Play and Complete use. Play,
 * Complete and Show all begin with Stop, so a new state never competes with a running animation.
 */
#include "campaign/win/win_reward_multiplier_view.h"

#include "engine/tween/tweens.h"
#include "ui/animation/animation_presets.h"
#include "ui/animation/animation_service.h"
#include "ui/animation/tween_cui_animation.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kStartDelay = 0.3f;
constexpr float kCountDuration = 0.5f;
constexpr TextStyle kAmountStyle = kit::Outlined(96);
constexpr float kBadgeTextSize = 68;

}  // namespace

void WinRewardMultiplierView::Build() {
  Node& node = GetNode().Sized(400, 130);
  kit::Picture(node, "plate", "Kit/plate_wood").Stretch(40, 0, 0, 0);
  kit::Picture(node, "icon", _icon).Anchor(anchor::kLeft).At(56, 4).Sized(150, 150);
  _valueTxt = kit::Label(node, "amount", "", kAmountStyle).Stretch(135, 6, 30, 16);
  _punchAnim = _valueTxt->GetNode().Add<TweenCUIAnimation>(AnimationPresets::Punch(0.35f));
  _multiplierTxt = kit::Label(node, "multiplier", "").Anchor(anchor::kTopRight).At(-24, 8).Sized(200, 90);
  _badgeAnim = _multiplierTxt->GetNode().SetLocalRotation(-10).Add<TweenCUIAnimation>(AnimationPresets::PopIn());
}

void WinRewardMultiplierView::Show(int finalAmount, int multiplier, Color outline) {
  Stop();
  _finalAmount = finalAmount;
  // A multiplier of 0, the default in the win data, becomes 1, so it can be used as a divisor.
  _multiplier = std::max(1, multiplier);
  _multiplierTxt->SetStyle(kit::Outlined(kBadgeTextSize, kit::kCream, outline));
  _multiplierTxt->SetText(fmt::format("(x{0})", _multiplier));
  _multiplierTxt->GetNode().SetActive(_multiplier > 1).SetLocalScale(0.0f);
  // For 60 coins at x3 this shows 20, with the badge active but scaled to nothing until it pops
  // in.
  SetValue(_finalAmount / _multiplier);
}

void WinRewardMultiplierView::Play() {
  Stop();
  if (_multiplier == 1) return Complete();
  StartRoutine(CountUp());
}

Routine WinRewardMultiplierView::CountUp() {
  co_await Delay(kStartDelay);
  _punchAnim->Rebuild();
  co_await AnimationService::PlayAsync(_punchAnim.Get());
  _badgeAnim->Rebuild();
  _badgeAnim->Play();
  // The count starts from the amount before the multiplier, a whole number.
  const int baseAmount = _finalAmount / _multiplier;
  // Kept in a field because the routine ends here while the tween runs on, and Stop needs a way to
  // reach it.
  _countTween = tween::Value(*this, static_cast<float>(baseAmount), static_cast<float>(_finalAmount), kCountDuration,
                             [this](float amount) { SetValue(RoundToInt(amount)); })
                    .Eased(Ease::OutQuad);
}

void WinRewardMultiplierView::Complete() {
  Stop();
  SetValue(_finalAmount);
  // Stop may have cut the pop-in short, so the badge is set to full size.
  _multiplierTxt->GetNode().SetLocalScale(1);
}

// The routine goes first, so it cannot start another animation. The amount's scale is reset in
// case the punch was cut off midway; the number stays as it was.
void WinRewardMultiplierView::Stop() {
  StopAllRoutines();
  _countTween.Stop();
  _punchAnim->Stop();
  _badgeAnim->Stop();
  _valueTxt->GetNode().SetLocalScale(1);
}

void WinRewardMultiplierView::SetValue(int amount) { _valueTxt->SetText(std::to_string(amount)); }

}  // namespace zv
