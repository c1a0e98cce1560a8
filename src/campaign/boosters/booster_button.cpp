/*
 * Shows one booster as available, out of stock or locked, and turns a tap into a request to use
 * it. `ReloadData` alone derives the look, from the unlock state, the forced lock, the pending
 * reveal and the stock; initialization, lock changes and the booster messages all lead there. A
 * tap doesn't spend anything itself: it publishes `TryUseBoosterMessage`, and the count is read
 * again when a message reports that this booster was added or used.
 */
#include "campaign/boosters/booster_button.h"

#include "analytics/firebase_tracker.h"
#include "analytics/tracking/tracking_service.h"
#include "campaign/boosters/booster_messages.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/level/campaign_service.h"
#include "campaign/tutorial/tutorial_service.h"
#include "campaign/unlock/unlock_feature_service.h"
#include "core/helpers/collection_extension.h"
#include "core/messenger/world_messenger.h"
#include "core/types/booster_status.h"
#include "engine/render/subtree_effect.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "playerdata/services/player_service.h"
#include "ui/animation/vfx_utils.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr Vec2 kSize{180, 188};
constexpr float kIconSize = 140;
constexpr Vec2 kBadgeOffset{-14, 20};
constexpr float kGainPunch = 1.2f;
constexpr float kGainPunchSeconds = 0.2f;
constexpr float kSparkScale = 1.8f;

}  // namespace

void BoosterButton::Build() {
  _canvas = GetNode().SetSize(kSize).Add<Canvas>();
  // Stays off until `SetSortingOrder` asks for an override.
  _canvas->SetEnabled(false);
  _button = kit::BareButton(GetNode(), "button").Stretch();
  Node& root = _button->GetNode();

  Node& face = kit::Picture(root, "back", kit::Toned("square", kit::Tone::Blue)).Stretch().GetNode();
  // The effect sits on the face, which holds only the background and the icon. Badge, plus and
  // lock are its siblings, so they keep their colours when the face turns grey.
  _toneEffects = {face.Add<SubtreeEffect>()};
  _boosterIcon = kit::Picture(face, "Icon", "Booster_Atlas/undo").At(0, 8).Sized(kIconSize, kIconSize);

  const auto badge = kit::Badge(root, "quantity").Anchor(anchor::kBottomRight).Sized(76, 76);
  _holderQuantity = badge.GetNode().SetAnchoredPosition(kBadgeOffset);
  _quantityTxt = badge->label;
  _quantityTxt->GetNode().SetName("count");
  _plusObj = kit::Picture(root, "plus", "Kit/plus").Anchor(anchor::kBottomRight).GetNode();
  // Shares the badge's corner, which works because `ReloadData` never shows both.
  _plusObj->SetAnchoredPosition(kBadgeOffset);

  _lockObj = root.AddChild("lock").Stretch();
  kit::Picture(*_lockObj, "padlock", "Kit/icon_lock").Anchor(anchor::kTopRight).At(-18, -18).Sized(76, 76);
  _levelUnlockTxt =
      kit::Label(*_lockObj, "unlock_level", "", kit::Outlined(46)).Anchor(anchor::kBottom).At(0, 22).Sized(170, 64);
}

void BoosterButton::OnCreate() {
  _button->OnClick.Connect(this, &BoosterButton::OnClick);
  WorldMessenger::Sub<BoosterAddedMessage>(this, [this](const BoosterAddedMessage& message) {
    if (message.BoosterType == _boosterType) ReloadData(true);
  });
  WorldMessenger::Sub<BoosterUsedMessage>(this, [this](const BoosterUsedMessage& message) {
    if (message.BoosterType == _boosterType) ReloadData(false);
  });
}

void BoosterButton::Initialize(BoosterType type, const Sprite* icon) {
  _boosterType = type;
  _boosterIcon->SetSprite(icon);
  // Set here because `ReloadData` does this only for an open booster, and a locked one must take
  // taps too, to show the toast with its unlock level.
  SetInteractable(true);
  ReloadData(false);
}

void BoosterButton::ReloadData(bool animate) {
  int levelUnlock = 0;
  const bool isUnlocked = UnlockFeatureService::IsUnlockBooster(_boosterType, levelUnlock);
  // `levelUnlock` is filled in by the call above, so that call has to come first.
  const bool isOpen = isUnlocked && !_forcedLock && !IsWaitingReveal(levelUnlock);
  const int count = PlayerService::BoosterService().GetCount(_boosterType);

  CollectionExtension::SetToneFilter(_toneEffects, isOpen ? ToneFilter::None : ToneFilter::Grayscale);
  _lockObj->SetActive(!isOpen);
  _levelUnlockTxt->SetText(Localized("booster_unlock_level", levelUnlock));
  // An open booster with 3 in stock shows the badge, with 0 the plus; a locked one shows neither.
  _plusObj->SetActive(isOpen && count <= 0);
  _holderQuantity->SetActive(isOpen && count > 0);
  _quantityTxt->SetText(std::to_string(count));
  if (!isOpen) return;

  // Each reload of an open booster makes it tappable again, so a caller that wants it disabled has
  // to do that after the reload.
  SetInteractable(true);
  if (animate && count > 0) tween::PunchScale(_boosterIcon->GetNode(), kGainPunch, kGainPunchSeconds, 1);
}

void BoosterButton::SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

void BoosterButton::SetForcedLock(bool locked) {
  _forcedLock = locked;
  ReloadData(false);
}

bool BoosterButton::IsWaitingReveal(int levelUnlock) const {
  // Only the unlocking level itself can hold a booster back. If it unlocks at 7, it may wait on
  // level 7 but not on level 8.
  if (_revealed || levelUnlock != PlayerService::CampaignService().CurrentLevelIndex()) return false;
  for (const TutorialType tutorial : TutorialService::BoosterTutorials) {
    if (TutorialService::GetBoosterTypeByTutorialType(tutorial) == _boosterType) {
      return !PlayerService::TutorialService().HasShowTut(tutorial);
    }
  }
  // A booster without a tutorial has nothing to wait for and opens at once.
  return false;
}

void BoosterButton::CompleteReveal() {
  // Must precede the unlock, whose reload asks `IsWaitingReveal`; otherwise the button could stay
  // locked while its tutorial isn't yet recorded as shown.
  _revealed = true;
  SetForcedLock(false);
}

void BoosterButton::PlaySpark() {
  const Vec3 position = GetNode().Position();
  VfxUtils::PlayExplosion(position.x, position.y, GetNode(), kSparkScale);
}

void BoosterButton::SetSortingOrder(int order, bool overrideSorting) {
  // The order is relative to the root canvas at the time of the call: 100 there and 5 here give
  // 105. If the root's order changes later, this has to be called again.
  _canvas->SetSortingOrder(Canvas::RootOf(GetNode())->SortingOrder() + order);
  _canvas->SetEnabled(overrideSorting);
}

void BoosterButton::OnAppPause(bool paused) {
  if (!paused) GuardAgainstStrayTaps();
}

void BoosterButton::OnAppFocus(bool focused) {
  if (focused) GuardAgainstStrayTaps();
}

// Resuming and regaining focus both land here, and the later one restarts the wait. After a return
// at 10.0 seconds, taps are dropped until 10.4.
void BoosterButton::GuardAgainstStrayTaps() { _resumeGuardUntil = Time::Now(TimeMode::Real) + RESUME_GUARD_DURATION; }

void BoosterButton::OnClick() {
  if (Time::Now(TimeMode::Real) < _resumeGuardUntil) return;
  TrackingService::CheckSendAfInterResumeGameplay();

  const CampaignService& campaign = PlayerService::CampaignService();
  int levelUnlock = 0;
  // The stock isn't checked, so a tap on the plus publishes the same message as a tap on a filled
  // badge.
  if (campaign.IsPlaying() && UnlockFeatureService::IsUnlockBooster(_boosterType, levelUnlock)) {
    return WorldMessenger::Pub(TryUseBoosterMessage{.BoosterType = _boosterType});
  }
  FirebaseTracker::LogBoosterClick(_boosterType, BoosterStatus::CAN_NOT_USE, campaign.LevelTracking(),
                                   BoosterClickSource::bottom);
  // Outside a level the unlock test was skipped and `levelUnlock` is still 0, so the toast is
  // limited to play, where the number has been filled in.
  if (campaign.IsPlaying()) UIService::ShowToast(Localized("booster_unlock_at", levelUnlock));
}

}  // namespace zv
