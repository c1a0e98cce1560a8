/*
 * Builds the parts of a lobby button and switches them between the locked and the unlocked look.
 * `Build` makes every part once, and the other methods only change those parts, so they need it to
 * have run. `ApplyLockState` asks the event for its state and then hands over to the subclass
 * through `OnActiveEvent` or `OnInactiveEvent`, which use the `Show` methods. The progress amount
 * lives in `fillImage`, and the visible ring follows it.
 */
#include "events/framework/lobby_event_button.h"

#include <cmath>

#include "analytics/firebase_tracker.h"
#include "engine/tween/tweens.h"
#include "ui/animation/grayscale_group.h"
#include "ui/kit/press_feedback.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// The discs are drawn in greys and tinted.
Color DiscColor(kit::Tone tone) {
  switch (tone) {
    case kit::Tone::Green:
      return kit::kGrass;
    case kit::Tone::Blue:
      return kit::kSky;
    case kit::Tone::Yellow:
      return kit::kSun;
    case kit::Tone::Red:
      return kit::kBerry;
    case kit::Tone::Purple:
      return kit::kPlum;
    case kit::Tone::Grey:
      break;
  }
  // Grey ends up here. With no default case, a compiler can warn about a tone that the switch
  // leaves out.
  return kit::kSand;
}

/// A plate across the foot of the button.
kit::Plaque& AddPill(Node& parent, std::string name, const Sprite* plate, const TextStyle& style) {
  // The timer, the caption and the lock plate all get this same place, so showing one means hiding
  // the others.
  Node& node = parent.AddChild(std::move(name)).At(0, -76).Sized(180, 58);
  auto& pill = node.Add<kit::Plaque>();
  pill.plate = kit::Picture(node, "plate", plate).Stretch();
  pill.label = kit::Label(node, "label", {}, style).Stretch(16, 4, 16, 10);
  node.SetActive(false);
  return pill;
}

/// Shows a fill amount on the part of the ring that the pill leaves free, so that the first and last steps show too.
class RingArc final : public Component {
 public:
  explicit RingArc(Ref<Image> source) : _source(std::move(source)) {}

 private:
  /// Of a full turn, at either end.
  static constexpr float kCovered = 0.085f;

  void Build() override {
    // Half a turn moves the two ends of the ring to the foot, where the pill lies over them.
    _arc = kit::Picture(GetNode().SetLocalRotation(180), "ring", "LobbyEvent/ring_fill");
    _arc->SetFill(ImageFill::Clockwise);
  }
  // Squeezes the amount into the free part: 0 gives 0.085, 0.5 stays 0.5 and 1 gives 0.915.
  // Reading the source at layout lets a tween drive `fillImage` without knowing of the arc.
  void OnLayout() override { _arc->SetFillAmount(Lerp(kCovered, 1 - kCovered, _source->FillAmount())); }

  Ref<Image> _source;
  Ref<Image> _arc;
};

}  // namespace

void LobbyEventButton::Build() {
  Node& node = GetNode().SetSize(kSize);
  button = node.Add<Button>();
  kit::MakeResponsive(*button);
  button->OnClick.Connect(this, &LobbyEventButton::OnClick);

  medallion = node.AddChild("medallion").At(0, 17).Sized(176, 176);
  medallion->Add<GrayscaleGroup>();
  kit::Picture(*medallion, "rim", "LobbyEvent/rim");
  _disc = kit::Picture(*medallion, "disc", "LobbyEvent/disc");
  _fillTrack = kit::Picture(*medallion, "progress", "LobbyEvent/ring_track").SetActive(false).GetNode();
  // This node is inactive and serves as the store of the amount; the arc below is what the player
  // sees.
  fillImage = _fillTrack->AddChild("fill").SetActive(false).Add<Image>();
  fillImage->SetFillAmount(0);
  _fillTrack->AddChild("arc").Add<RingArc>(fillImage);
  icon = kit::Picture(*medallion, "icon", nullptr).At(0, 4).Sized(150, 150);

  const TextStyle timeStyle = kit::Plain(34, kit::kInk);
  const kit::Plaque& timer = AddPill(node, "timer", Art("LobbyEvent/pill"), timeStyle);
  // The countdown sits on the pill's own node, so switching that node on or off takes the plate
  // and the label with it.
  timeRemainUI = timer.GetNode().Add<TimeRemainUI>(timer.label);
  caption = AddPill(node, "caption", kit::Toned("button", kit::Tone::Green), kit::Outlined(36));
  badge = kit::Badge(node, "badge").At(-26, -28).SetActive(false);

  const kit::Plaque& lock = AddPill(node, "locked", kit::Toned("button", kit::Tone::Grey), kit::Outlined(36));
  goLocked = lock.GetNode();
  unlockLevelTxt = lock.label;
  kit::Picture(*goLocked, "lock", "Kit/icon_lock").At(56, 56).Sized(72, 72);
}

void LobbyEventButton::ApplyLockState() {
  // A countdown's callback can arrive after the button has gone, when its parts must not be
  // touched.
  if (IsDestroyed()) return;
  const bool unlocked = IsUnlock();
  goLocked->SetActive(!unlocked);
  medallion->Get<GrayscaleGroup>()->SetGrayscale(!unlocked);
  // Nothing is reset on this path: pill, badge and ring stay as they were, so `OnActiveEvent` has
  // to set each one that may have changed.
  if (unlocked) return OnActiveEvent();

  unlockLevelTxt->SetText(GetTextLevelUnlock());
  HidePill();
  ShowBadge(false);
  ShowFill(false);
  OnInactiveEvent();
}

void LobbyEventButton::OnClick() {
  // Asks the event again instead of relying on the look, which may be older than the event's
  // state.
  const bool unlocked = IsUnlock();
  if (const auto name = TrackingName()) {
    FirebaseTracker::LogButtonClick("main_menu", *name, unlocked ? "open" : "locked");
  }
  if (unlocked) return OnClickActive();
  UIService::ShowToast(Localized("event_unlock_toast", LevelUnlock()));
}

std::string LobbyEventButton::GetTextLevelUnlock() const { return Localized("event_unlock_level", LevelUnlock()); }

void LobbyEventButton::SetLook(const Sprite* sprite, kit::Tone tone) {
  icon->SetSprite(sprite);
  _disc->SetColor(DiscColor(tone));
}

void LobbyEventButton::ShowCountdown(std::function<TimeSpan()> remaining, Action onFinish) {
  caption->GetNode().SetActive(false);
  timeRemainUI->GetNode().SetActive(true);
  timeRemainUI->SetData(std::move(remaining), {.onFinish = std::move(onFinish)});
}

void LobbyEventButton::ShowCaption(std::string text, kit::Tone tone) {
  timeRemainUI->GetNode().SetActive(false);
  caption->GetNode().SetActive(true);
  caption->SetText(std::move(text));
  caption->plate->SetSprite(kit::Toned("button", tone));
}

void LobbyEventButton::HidePill() {
  timeRemainUI->GetNode().SetActive(false);
  caption->GetNode().SetActive(false);
}

void LobbyEventButton::ShowBadge(bool show, std::string text) {
  badge->GetNode().SetActive(show);
  badge->SetText(std::move(text));
}

void LobbyEventButton::ShowFill(bool show) { _fillTrack->SetActive(show); }

void LobbyEventButton::PlayFill(Image& image, float from, float to, float fullDuration, Action onComplete) {
  // The old tween has to stop before the amount is set, or both would write to the fill. The
  // callback of a tween replaced this way is dropped.
  _fillTween.Stop();
  from = Clamp01(from);
  to = Clamp01(to);
  image.SetFillAmount(from);
  if (!Approximately(from, to)) {
    // The time grows with the distance: from 0.25 to 0.75 with a `fullDuration` of 2 takes 1
    // second.
    _fillTween = tween::Fill(image, to, std::abs(to - from) * fullDuration)
                     .Eased(Ease::Linear)
                     .OnComplete(std::move(onComplete));
  } else if (onComplete) {
    // With no distance left there is no tween, so the callback runs before `PlayFill` returns.
    // Clamping can cause this too: 1.2 to 1.5 becomes 1 to 1.
    onComplete();
  }
}

}  // namespace zv
