#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "events/framework/event_unlock.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"

namespace zv {

/// An event's button on the home sheet: an icon on a round medallion with a progress ring, over a pill that shows the
/// countdown or a word. A locked one is grey, shows its level and explains itself when tapped.
///
///     void GiftLobbyButton::Build() {
///       LobbyEventButton::Build();
///       SetLook(Art("Gift/icon"), kit::Tone::Purple);
///     }
///     void GiftLobbyButton::OnActiveEvent() {
///       ShowCountdown([] { return Gift().GetTimeRemaining(); }, Bind(this, &LobbyEventButton::ApplyLockState));
///       ShowBadge(Gift().CanClaim());
///     }
class LobbyEventButton : public Component {
 public:
  static constexpr Vec2 kSize{190, 210};

  virtual int LevelUnlock() const { return EventUnlock().LevelUnlock(); }
  virtual bool IsUnlock() const { return EventUnlock().IsUnlock(); }

  /// Shows the locked or the unlocked look; for whenever the event's state may have changed.
  void ApplyLockState();
  void OnClick();

  /// The round picture in the middle of the button.
  Node& Medallion() const { return *medallion; }

 protected:
  /// Makes the node a button of `kSize`, with the pill, the ring and the badge hidden. An override calls this first.
  void Build() override;
  /// A fill under way ends with the button, callback and all.
  void OnDestroy() override { _fillTween.Stop(); }

  virtual const IEventUnlock& EventUnlock() const = 0;
  /// The button's name in analytics; without one, clicks are not reported.
  virtual std::optional<std::string> TrackingName() const { return std::nullopt; }
  virtual void OnActiveEvent() = 0;
  /// Hides what the subclass has added. The base's own parts are hidden already.
  virtual void OnInactiveEvent() {}
  virtual void OnClickActive() = 0;
  virtual std::string GetTextLevelUnlock() const;

  /// The icon is fitted into 150 by 150.
  void SetLook(const Sprite* sprite, kit::Tone tone);
  /// These two take each other's place.
  void ShowCountdown(std::function<TimeSpan()> remaining, Action onFinish = {});
  void ShowCaption(std::string text, kit::Tone tone = kit::Tone::Green);
  void HidePill();
  void ShowBadge(bool show, std::string text = "!");
  /// The ring, whose amount is `fillImage`'s.
  void ShowFill(bool show);

  /// Moves a fill at an even pace, at which a whole bar takes `fullDuration`. It replaces the one under way.
  void PlayFill(Image& image, float from, float to, float fullDuration, Action onComplete);

  Ref<Button> button;
  /// Holds the icon, and turns grey with it. 176 across.
  Ref<Node> medallion;
  Ref<Image> icon;
  Ref<Image> fillImage;
  Ref<TimeRemainUI> timeRemainUI;
  Ref<kit::Plaque> caption;
  Ref<kit::Plaque> badge;
  Ref<Node> goLocked;
  Ref<Text> unlockLevelTxt;

 private:
  Ref<Image> _disc;
  Ref<Node> _fillTrack;
  Tween _fillTween;
};

}  // namespace zv
