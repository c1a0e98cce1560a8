/*
 * Runs one racer's rig along a track and keeps a step counter with it. Initialize comes before
 * PlayAsync: it sets the skin, hides the counter and puts the boat at its old progress, from which
 * PlayAsync moves it on. Positions are fractions of the track's width, applied through the boat's
 * anchor.
 */
#include "events/race/views/boat_race_boat_view.h"

#include <algorithm>
#include <cmath>

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace zv {

void BoatRaceBoatView::Build() {
  _boat = GetNode().AddChild("boat").Anchor(anchor::kLeft);
  _skeleton = _boat->AddChild("rig").SetLocalScale(0.92f).Add<Rig>(_rigKey);
  Node& counter = _boat->AddChild("counter").At(-118, 68);
  _currentProgress = kit::Picture(counter, "badge", "Race/step_badge").GetNode();
  _progressText = kit::Label(counter, "progress", {}, kit::Outlined(42, kWhite, kit::OutlineOf(kit::Tone::Blue)))
                      .At(0, 4)
                      .Sized(62, 60);
}

float BoatRaceBoatView::GetTargetT(int progress, int levelRequire) const {
  // No requirement leaves the boat at the start instead of dividing by zero. Of 10 steps, 5 give
  // 0.5, and 10 give 1.35 with the default overshoot.
  if (levelRequire <= 0) return 0;
  return progress < levelRequire ? static_cast<float>(progress) / static_cast<float>(levelRequire)
                                 : 1 + finishOvershoot;
}

void BoatRaceBoatView::SetPosition(float t) { _boat->Anchor({t, anchor::kLeft.y}); }

void BoatRaceBoatView::SetProgressText(int value) { _progressText->SetText(std::to_string(value)); }

void BoatRaceBoatView::Place(float t, int progress) {
  SetPosition(t);
  SetProgressText(progress);
}

bool BoatRaceBoatView::PlayAnimation(std::string_view name, bool loop) {
  return !name.empty() && _skeleton->Play(name, loop);
}

void BoatRaceBoatView::PlayStopToIdleAnimation() {
  // Without a stop animation the current one goes on, as idle is not queued either.
  if (stopAnimationName.empty()) return;
  _skeleton->Play(stopAnimationName);
  _skeleton->Queue(idleAnimationName, true);
}

void BoatRaceBoatView::Initialize(bool isPlayer, int fromProgress, int levelRequire) {
  _skeleton->SetSkin(isPlayer ? playerSkin : botSkin);
  _currentProgress->SetActive(false);
  const bool finished = IsFinished(fromProgress, levelRequire);
  _boat->SetActive(!finished);
  if (finished) return;
  PlayAnimation(idleAnimationName, true);
  Place(GetTargetT(fromProgress, levelRequire), fromProgress);
}

Routine BoatRaceBoatView::PlayAsync(int fromProgress, int toProgress, int levelRequire, Action onFinished) {
  // The callback still runs though nothing moves, so the list can draw this racer's finish mark.
  if (IsFinished(fromProgress, levelRequire)) {
    if (onFinished) onFinished();
    co_return;
  }

  const float fromT = GetTargetT(fromProgress, levelRequire);
  const float toT = GetTargetT(toProgress, levelRequire);
  if (fromProgress == toProgress) {
    PlayAnimation(idleAnimationName, true);
    Place(toT, toProgress);
    _currentProgress->SetActive(true);
    co_return;
  }
  // Time follows distance: from 2 to 5 steps of 10 is 0.3 of the track, so 0.45 seconds at the
  // default 1.5. A step backwards is not animated; the boat is just placed below.
  if (const float duration = fullTrackDuration * std::abs(toT - fromT); fromProgress < toProgress && duration > 0) {
    PlayAnimation(runAnimationName, true);
    co_await tween::Value(*this, 0.0f, 1.0f, duration, [=, this](float k) {
      const float shown =
          Lerp(static_cast<float>(fromProgress), static_cast<float>(toProgress), std::clamp(k, 0.0f, 1.0f));
      Place(Lerp(fromT, toT, k), RoundToInt(shown));
    });
  }

  if (IsFinished(toProgress, levelRequire)) {
    if (onFinished) onFinished();
    _boat->SetActive(false);
    co_return;
  }
  PlayStopToIdleAnimation();
  Place(toT, toProgress);
  _currentProgress->SetActive(true);
}

}  // namespace zv
