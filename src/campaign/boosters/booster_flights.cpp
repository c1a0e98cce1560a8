/*
 * Plays the flights to the booster bar and to the path counter. Each flight holds its target back
 * while something is in the air: a new booster's button is locked, a bought booster's button takes
 * no taps, and the path counter is frozen. The landing callback ends that hold and then tells the
 * caller or refreshes the counter. No state is kept between calls; what a flight needs travels in
 * its callbacks.
 */
#include "campaign/boosters/booster_flights.h"

#include "campaign/boosters/booster_button.h"
#include "campaign/boosters/booster_service.h"
#include "core/assets/asset_service.h"
#include "core/helpers/camera_helper.h"
#include "core/scene/sorting_layers.h"
#include "engine/tween/tweens.h"
#include "play/path/path_counter_display.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/service/ui_controller.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

// Shared by bought boosters and the "+2" label, so a change here alters both flights.
constexpr float kFlightSeconds = 0.5f;

/// Bought boosters start at the screen's size divided by this.
constexpr float kBoughtStartDivisor = 1.8f;
constexpr float kBoughtStartScale = 1.4f;
constexpr float kBoughtScaleInSeconds = 0.5f;

/// In the units of the counter.
constexpr TextStyle kPlusStyle{.size = 0.9f, .color = kit::kGrass, .outlineWidth = 0.08f, .outlineColor = kit::kInk};
constexpr Vec2 kPlusSize{3, 1.5f};
constexpr float kPlusStartScale = 0.4f;

// The numbers repeat the bounce defaults of `BoosterRevealTuning`, but a change there does not
// reach this one.
Tween Bounce(Node& node) {
  constexpr float Strength = 0.5f, kSeconds = 0.4f, kVibrato = 2, kElasticity = 0.5f;
  return tween::PunchScale(node, Strength, kSeconds, kVibrato, kElasticity);
}

}  // namespace

void FlyInNewBooster(BoosterButton& button, Node& parent, const Node* startPoint, const BoosterRevealTuning& tuning,
                     Action onDone) {
  Node& icon = button.Icon().GetNode();
  button.SetSortingOrder(1, true);
  button.SetForcedLock(true);

  // At the end scale the flying copy is as large as the button's icon.
  Node& copy = kit::Picture(parent, "new_booster", button.Icon().GetSprite()).GetNode();
  // With the default end scale of 0.5, an icon 100 wide gives a copy 200 wide, drawn 100 wide on
  // landing. Only x of the end scale counts here, and it must not be zero.
  copy.SetSize(icon.Size() / tuning.flyEndScale.x).SetLocalScale(tuning.flyStartScale);
  const Vec2 start((startPoint ? *startPoint : icon).Position());
  const Vec2 end(icon.Position());
  copy.SetPosition(start);
  // x runs evenly while y follows the curve. From y 500 to y 100, a curve value of 0.25 gives 100
  // + 0.25 * 400 = 200.
  const auto fly = [&copy, start, end, curve = tuning.flyTrajectoryCurve](float t) {
    copy.SetPosition(Vec2(start.x + (end.x - start.x) * t, end.y + curve.Evaluate(t) * (start.y - end.y)));
  };
  const auto land = [&button, &copy] {
    copy.Destroy();
    button.CompleteReveal();
    button.PlaySpark();
  };
  // With the default tuning the copy lands after 0.3 + 0.2 + 0.5 = 1 second, and the bounce adds
  // 0.4. The joined path tween runs beside the shrinking, so both have ended before `land`
  // destroys the copy.
  Sequence(button)
      .Append(tween::Scale(copy, tuning.flyPhase1Scale, tuning.phase1Duration).Eased(tuning.flyPhase1Ease))
      .AppendInterval(tuning.delay)
      .Append(tween::Scale(copy, tuning.flyEndScale, tuning.phase2Duration).Eased(tuning.flyPhase2ScaleEase))
      .Join(tween::Value(copy, 0.0f, 1.0f, tuning.phase2Duration, fly).Eased(Ease::Linear))
      .AppendCallback(land)
      .Append(tween::PunchScale(icon, tuning.bounceStrength, tuning.bounceDuration,
                                static_cast<float>(tuning.bounceVibrato), tuning.bounceElasticity))
      .OnComplete([&button, onDone = std::move(onDone)] {
        button.SetSortingOrder(0, false);
        onDone();
      });
}

void FlyBoughtBoosters(BoosterType type, int count, Action onEachArrived) {
  // This must come before the button is disabled: without an arrival nothing here would enable it
  // again.
  if (count <= 0) return;
  const Ref<BoosterButton> button(PlayerService::BoosterService().FindButton(type));
  // A screen of 1080 by 1920 gives a start at 600, 1067.
  const Vec2 start = CameraHelper::GameCamera().ScreenSize() / kBoughtStartDivisor;
  if (button) button->SetInteractable(false);

  const auto arrive = [button, onEachArrived = std::move(onEachArrived)](float /*interval*/) {
    AudioUtils::PlaySound(SoundEffectName::ui_booster_to_ui).Forget();
    if (button) button->SetInteractable(true);
    onEachArrived();
  };
  // Without a button the items fly to their own start, so the arrivals still run and the caller
  // still gets its calls.
  UIService::ShowFlyItems({.sprite = AssetService::LoadBoosterIcon(type),
                           .fromScreen = start,
                           .toScreen = button ? UIService::ScreenPointOf(button->GetNode()) : start,
                           .count = count,
                           .overrideScaleDuration = kBoughtScaleInSeconds,
                           .overrideFlyDuration = kFlightSeconds,
                           .onEachArrived = arrive,
                           .startScale = kBoughtStartScale})
      .Forget();
}

void FlyExtraCapacity(int amount, Vec2 from, ZizoVazaPathCounterDisplay& counter) {
  Node& sign = counter.GetNode();
  counter.FreezeUpdate = true;

  Node& label = sign.AddChild("extra_capacity_label").SetSize(kPlusSize).SetPosition(from);
  // Dividing by the world scale of the counter's parent takes that scale out of the start size:
  // under a parent at 2, 0.4 becomes a local 0.2. The counter must have a parent.
  label.SetLocalScale(Vec3(kPlusStartScale / Vec2(sign.Parent()->WorldScale()), 1));
  label.Add<Text>(fmt::format("+{}", amount), kPlusStyle)
      .SetSorting(SortingLayers::kUi, UIController::kActivitiesOrder);
  tween::Scale(label, 1, kFlightSeconds);
  // Takes as long as the scaling above, so the label reaches full size as it arrives.
  tween::Move(label, Vec2(sign.Position()), kFlightSeconds).OnComplete([&label, &sign, &counter] {
    label.Destroy();
    counter.FreezeUpdate = false;
    counter.Refresh();
    counter.Refresh();
    // A bounce that is still running goes back to rest first, or its swollen size would become the resting one.
    StopTweens(sign, true);
    Bounce(sign);
  });
}

}  // namespace zv
