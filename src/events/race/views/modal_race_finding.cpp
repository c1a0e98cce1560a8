/*
 * Plays a staged search over a globe: a counter climbs from 1 to the number of racers while a
 * magnifier snakes about, then a pin and rays pop up and the modal closes. RunAsync waits for the
 * count, and the magnifier runs beside it on tweens. `_searchTween` holds whichever part of the
 * search is current, so one Stop ends it at any point.
 */
#include "events/race/views/modal_race_finding.h"

#include <cmath>
#include <numeric>

#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kPopDuration = 0.35f;

constexpr Vec2 kMagnifierRest{200, -170};
constexpr Vec2 kSearchStart{-170, 130};
constexpr Vec2 kSearchEnd{170, -90};

void Pop(Node& node) { tween::Scale(node.SetActive(true), 1, kPopDuration).From(0.0f).Eased(Ease::OutBack); }

}  // namespace

Task<> ModalRaceFinding::ShowAsync(int maxPlayer) {
  co_await UIService::OpenModalAsync<ModalType::modal_race_finding>(maxPlayer);
  // The reference turns null once the modal is gone, which ends the wait. The cast gives null at
  // once when the top modal is another one or there is none.
  const Ref<ModalRaceFinding> modal(dynamic_cast<ModalRaceFinding*>(UIService::GetTopModal()));
  co_await WaitUntil([modal] { return !modal; });
}

void ModalRaceFinding::Build() {
  Node& node = GetNode();
  // High enough for the counter to clear the lobby's Level button beneath.
  Node& picture = node.AddChild("picture").At(0, 140);
  _rays = kit::SunRays(picture, "rays").Sized(1200, 1200).SetActive(false).GetNode();
  kit::Picture(picture, "globe", "Race/globe");
  _pin = kit::Picture(picture, "pin", "Race/pin").SetPivot(anchor::kBottom).At(-20, -20).SetActive(false).GetNode();
  _magnifier = kit::Picture(picture, "magnifier", "Race/magnifier").SetPivot({0.39f, 0.61f}).GetNode();
  _magnifier->SetLocalPosition(kMagnifierRest);

  kit::Ribbon(node, "title", Localized("race_finding_title")).At(0, 640).Sized(880, 190);
  Node& plate = kit::Picture(node, "counter", "Race/holder").At(0, -360).Sized(380, 180).GetNode();
  _count = kit::Label(plate, "count", {}, kit::Outlined(104, kit::kSun)).Stretch(30, 12, 30, 24);
}

Task<> ModalRaceFinding::Initialize(int args) {
  // At least 1, because CountAsync sizes its list of steps as one less than this.
  _maxPlayer = std::max(args, 1);
  SetCount(1);
  return {};
}

Routine ModalRaceFinding::RunAsync() {
  _searchTween = tween::DelayedCall(*this, idleDuration, [this] { StartSearch(); });
  co_await CountAsync();
  co_await PlayFoundAsync();
  co_await Delay(holdDuration);
  Close();
}

Routine ModalRaceFinding::CountAsync() {
  const auto [shortest, longest] = countDurationRange;
  const float total = Random::Cosmetic().Range(shortest, std::max(shortest, longest));
  // One random share for each step, scaled so that the steps add up to `total`. For 5 racers,
  // weights of 0.5, 1, 1.5 and 1 with a total of 2 seconds wait 0.25, 0.5, 0.75 and 0.5 seconds. A
  // single racer has no steps, so the zero sum is never divided by.
  std::vector<float> weights(_maxPlayer - 1);
  for (float& weight : weights) weight = Random::Cosmetic().Range(0.5f, 1.5f);
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);

  for (int count = 1; const float weight : weights) {
    co_await Delay(total * weight / sum);
    SetCount(++count);
    PunchCount();
  }
}

void ModalRaceFinding::PunchCount() {
  StopTweens(_count->GetNode());
  tween::Scale(_count->GetNode(), 1, kPopDuration).From(1.3f).Eased(Ease::OutBack);
}

Routine ModalRaceFinding::PlayFoundAsync() {
  // The sweep has no end of its own and would go on setting the position during the move back.
  _searchTween.Stop();
  co_await tween::LocalMove(*_magnifier, kMagnifierRest, magnifierMoveDuration).Eased(Ease::OutBack);
  Pop(*_pin);
  Pop(*_rays);
}

// Along the sweep, swinging from side to side of it.
void ModalRaceFinding::SetSearchPosition(float t) {
  const Vec2 direction = glm::normalize(kSearchEnd - kSearchStart);
  // With 1.5 waves the swing is zero at both ends of the sweep, so the magnifier sets off from
  // where StartSearch left it and turns round without a jump. At t = 1/6 it is the full 60 off the
  // line.
  const float wave = waveAmplitude * std::sin(waveCount * t * 2 * kPi);
  _magnifier->SetLocalPosition(Lerp(kSearchStart, kSearchEnd, Clamp01(t)) + Vec2(-direction.y, direction.x) * wave);
}

void ModalRaceFinding::SetCount(int count) { _count->SetText(fmt::format("{0}/{1}", count, _maxPlayer)); }

void ModalRaceFinding::StartSearch() {
  _searchTween =
      tween::LocalMove(*_magnifier, kSearchStart, magnifierMoveDuration).Eased(Ease::InOutSine).OnComplete([this] {
        Snake();
      });
}

void ModalRaceFinding::Snake() {
  _searchTween = tween::Value(*this, 0.0f, 1.0f, searchDuration, [this](float t) { SetSearchPosition(t); })
                     .Eased(Ease::InOutSine)
                     .Loops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace zv
