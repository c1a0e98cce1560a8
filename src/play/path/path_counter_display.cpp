/*
 * Draws the path's occupied count over its capacity on a sign, and turns a press on that sign into
 * a request for extra capacity. Build makes the nodes once; Bind then attaches a path, settles
 * whether presses are unlocked and writes the first text. From then on the late update calls
 * Refresh, which touches the label just when a number has changed. The pulse of a warning scales
 * the child node and the bounce of a loss scales the counter itself, so the two can run together.
 */
#include "play/path/path_counter_display.h"

#include <fmt/format.h>

#include "campaign/boosters/booster_messages.h"
#include "campaign/level/campaign_data_repository.h"
#include "core/messenger/world_messenger.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "play/path/path_controller.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "ui/animation/animation_presets.h"
#include "ui/animation/tween_world_animation.h"

namespace zv {
namespace {

constexpr Vec2 kSignSize{2.62f, 1.2f};
constexpr Vec2 kLabelSize{1.9f, 0.9f};
constexpr Vec2 kPlusPosition{1.2f, 0.42f};
constexpr TextStyle kLabelStyle{.size = 0.6f, .color = Color::Rgb(0x4A2A17)};
constexpr std::string_view kWarningColor = "#FF230D";
constexpr int kSortingOrder = 4;

constexpr float kWarningBounceScale = 1.12f;
constexpr float kLoseBounceScale = 1.2f;
constexpr float kLoseBounceSeconds = 0.12f;
constexpr int kLoseBounces = 3;

}  // namespace

void ZizoVazaPathCounterDisplay::Build() {
  GetNode().Add<BoxCollider>(kSignSize);

  // The warning bounces this child, which leaves the counter's own scale to the level and to the bounce of a loss.
  Node& sign = GetNode().AddChild("sign");
  _model = sign.Add<SpriteRenderer>(nullptr, kSortingOrder);
  _label = sign.AddChild("path_count").SetSize(kLabelSize).Add<Text>("", kLabelStyle);
  _label->SetSortingOrder(kSortingOrder + 1);
  _plusObj = sign.AddChild("plus").SetLocalPosition(kPlusPosition).SetActive(false);
  _plusObj->Add<SpriteRenderer>(Art("Board/plus_badge"), kSortingOrder + 2);
  _warningBounce = sign.Add<TweenWorldAnimation>(AnimationPresets::Pulse(kWarningBounceScale));
}

void ZizoVazaPathCounterDisplay::Setmodel(const Sprite* sprite) { _model->SetSprite(sprite); }

void ZizoVazaPathCounterDisplay::Bind(ZizoVazaPathController* path) {
  _path = Ref(path);
  FreezeUpdate = false;
  // Forgetting the old numbers makes the Refresh below write the label even if the new path shows
  // the same figures. The freeze has to be lifted first, as Refresh returns early under it.
  _lastCount = _lastCap = -1;

  const int unlockLevel = MFirebaseRemoteConfig::GetPathCounterRemoteConfig().unlockLevel;
  // An unlock level of zero or less turns presses off altogether; with 10, level 9 is still locked
  // and level 10 is not. The result is kept until the next Bind.
  _isTapUnlocked = unlockLevel > 0 && PlayerDataContext::CampaignData().CurrentLevel() >= unlockLevel;
  _plusObj->SetActive(_isTapUnlocked);
  Refresh();
}

void ZizoVazaPathCounterDisplay::Refresh() {
  if (!_path || FreezeUpdate) return;
  // Both numbers count, since capacity can change alone, as from 7/12 to 7/15.
  if (_path->OccupiedCount() == _lastCount && _path->Capacity() == _lastCap) return;
  _lastCount = _path->OccupiedCount();
  _lastCap = _path->Capacity();
  _label->SetText(fmt::format("{}/{}", _lastCount, _lastCap));
}

Rect ZizoVazaPathCounterDisplay::WorldBounds() const { return _model->WorldBounds(); }

void ZizoVazaPathCounterDisplay::SetWarningColor(bool isWarning) {
  SetBouncing(isWarning && _isTapUnlocked && MFirebaseRemoteConfig::GetPathCounterRemoteConfig().bounceOnWarning);
  _label->SetTextColor(isWarning ? Color::Parse(kWarningColor).value_or(kLabelStyle.color) : kLabelStyle.color);
}

void ZizoVazaPathCounterDisplay::SetBouncing(bool bouncing) {
  // Stores the new state and compares the old one, so repeating a warning does not restart a pulse
  // that is under way.
  if (std::exchange(_isBouncing, bouncing) == bouncing) return;
  if (bouncing) {
    _warningBounce->Rebuild();
    _warningBounce->Play();
  } else {
    _warningBounce->Stop();
    // The pulse may be stopped at any size, so the child is put back to its resting scale.
    _warningBounce->GetNode().SetLocalScale(1);
  }
}

Task<> ZizoVazaPathCounterDisplay::PlayBounceLose() {
  // A bounce that is still running would pass its swollen size on as the resting one.
  _loseBounce.Complete();

  Node& node = GetNode();
  const Vec3 rest = node.LocalScale();
  // The peak is relative to the scale found above: a counter resting at 0.8 swells to 0.96 and
  // returns to 0.8, each way taking 0.12 seconds.
  _loseBounce = Sequence(node)
                    .Append(tween::Scale(node, rest * kLoseBounceScale, kLoseBounceSeconds).Eased(Ease::OutBack))
                    .Append(tween::Scale(node, rest, kLoseBounceSeconds).Eased(Ease::InQuad))
                    .Loops(kLoseBounces);
  co_await _loseBounce;
}

void ZizoVazaPathCounterDisplay::OnTouchDown(Vec2 /*worldPos*/, TouchContext context) {
  if (context != TouchContext::Normal || !_isTapUnlocked) return;
  const PathCounterRemoteConfig& offer = MFirebaseRemoteConfig::GetPathCounterRemoteConfig();
  WorldMessenger::Pub(TryUseBoosterMessage{.BoosterType = BoosterType::EXTRA_CAPACITY,
                                           .BuyQuantity = offer.buyQuantity,
                                           .BuyPrice = offer.price,
                                           .FromPathCounter = true});
}

}  // namespace zv
