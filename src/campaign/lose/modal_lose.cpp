/*
 * Shows how a lost level leaves the player: the hearts, the win streak and the ways on. Build lays
 * out the nodes, and ShowData fills them when the popup opens and again whenever the hearts
 * change, so retry and refill can trade places while it is open. Retry and quit run the owner's
 * callback and then close the popup, while refill and the ad only call the owner, who closes it
 * once they succeed.
 */
#include "campaign/lose/modal_lose.h"

#include "analytics/applovin_tracker.h"
#include "campaign/hearts/heart_changed_message.h"
#include "campaign/hearts/heart_data_repository.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/lose/streak_at_stake.h"
#include "campaign/win/win_streak_strip.h"
#include "core/ads/ad_policy.h"
#include "core/messenger/world_messenger.h"
#include "engine/rig/rig.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/counters/heart_container.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

/// The win-streak bar has laid its steps out by then.
constexpr int kLayoutFrames = 2;

}  // namespace

void ModalLose::Build() {
  // The dialog's own close button is bound to quitting, so closing the popup means giving up the
  // level and not going back to it.
  const auto dialog = kit::Dialog(GetNode(), "", 1240, Bind(this, &ModalLose::OnClickQuit), kit::Tone::Red);
  dialog.panel.At(0, 90);
  _title = dialog.title;
  dialog.content.AddChild("mascot").Anchor(anchor::kTop).At(0, -220).Add<Rig>("lose_mascot").Loop("idle");
  kit::Label(dialog.content, "verdict", Localized("lose_verdict"), kit::Outlined(88, kit::kBerry))
      .Anchor(anchor::kTop)
      .At(0, -490);
  BuildHearts(kit::Well(dialog.content, "hearts").Anchor(anchor::kTop).At(0, -685).Sized(790, 230));
  BuildButtons(dialog.content);
  Node& streak = dialog.panel.AddChild("win_streak").Anchor(anchor::kBottom).At(0, -170).Sized(880, 200);
  _currentWinStreakUI = AddWinStreakStrip(streak);
  WorldMessenger::Sub<HeartChangedMessage>(this, &ModalLose::ShowData);
}

void ModalLose::BuildHearts(Node& well) {
  // Both forms of the heart display are built here, and ShowData keeps exactly one of them active.
  _normalHeart = well.AddChild("normal");
  kit::Label(*_normalHeart, "caption", Localized("lose_hearts_left"), kit::kCaption).At(0, 76).Sized(700, 50);
  _heartContainer = _normalHeart->AddChild("row").At(0, -24).Add<HeartContainer>();

  _infinityHeart = kit::Row(well, "unlimited");
  kit::Picture(*_infinityHeart, "icon", "SpecialIcon_Atlas/unlimited_heart").Sized(180, 180);
  kit::Label(*_infinityHeart, "caption", Localized("lose_hearts_unlimited"), kit::kHeading).Sized(500, 80);
}

void ModalLose::BuildButtons(Node& content) {
  // The ad's heart is offered beside either way on, so the row shows two buttons at most.
  Node& bar = kit::Row(content, "buttons", 20).Anchor(anchor::kBottom).At(0, 90);
  const auto ad = kit::TextButton(bar, "ad", Localized("lose_ad_heart"), kit::Tone::Yellow, Art("Kit/icon_video"));
  ad.Sized(375, 160)->OnClick.Connect(this, &ModalLose::OnClickAd);
  _adBtn = ad.GetNode();

  const auto tryAgain = kit::TextButton(bar, "retry", Localized("lose_try_again")).Sized(420, 160);
  tryAgain->OnClick.Connect(this, &ModalLose::OnClickTryAgain);
  _tryAgainBtn = tryAgain.GetNode();

  // Refill has a row of its own, which ShowData switches on and off as a whole.
  _holderRefill = kit::Row(bar, "refill_offer", 20);
  _refilBtn = kit::PriceButton(*_holderRefill, "refill", Localized("lose_refill"), "").Sized(405, 160);
  _refilBtn->OnClick.Connect(this, &ModalLose::OnClickRefill);
}

Task<> ModalLose::Initialize(ModalLoseData args) {
  _data = std::move(args);
  AudioUtils::PlaySound(SoundEffectName::fail_level).Forget();
  // Needs `_data` in place, since the title and the refill price come from it.
  ShowData();
  // The token ties the wait to the life of the popup, which may be closed within these frames.
  co_await WaitFrames(kLayoutFrames, DestroyToken());
  // The strip is given one less than the previous streak: 5 is passed as 4, and 0 as -1.
  _currentWinStreakUI->SetIndicateWinStreak(WinStreak().PreviousWinStreak() - 1);
}

void ModalLose::DidEnter() { _currentWinStreakUI->PlayNewWinStreakAnim(false); }

// Sets every part from the present state and remembers nothing between calls, so it serves both
// the opening and each HeartChangedMessage.
void ModalLose::ShowData() {
  const HeartService& hearts = PlayerService::HeartService();
  _title->SetText(Localized("level_number", _data.currentLevel));
  _infinityHeart->SetActive(hearts.IsInHeartInfinity());
  _normalHeart->SetActive(!hearts.IsInHeartInfinity());
  _heartContainer->Initilaize(hearts.GetValueHeart(), hearts.MaxHeart());

  // Retry and refill exclude each other: with a heart to use the player can try again, and without
  // one the way on is to get more. The ad is judged apart from this, by its daily cap, and can
  // stand beside either.
  const bool canRetry = PlayerDataContext::HeartData().CanUseHeart();
  _tryAgainBtn->SetActive(canRetry);
  _holderRefill->SetActive(!canRetry);
  _refilBtn->SetPrice(std::to_string(_data.refillPrice));
  const bool offersAd = Ads().CanShowRewardAdsInDay(RewardedAdPlacement::rv_extralife);
  _adBtn->SetActive(offersAd);
  if (offersAd) ApplovinTracker::LogRewardedAdOpportunity(RewardedAdPlacement::rv_extralife);
}

void ModalLose::OnClickTryAgain() { Leave(_data.onRetry); }

// The campaign closes the popup once the hearts are bought, or the ad has paid.
void ModalLose::OnClickRefill() {
  // Hands back the price that the button shows. The popup stays open, because the purchase can
  // still fail.
  if (_data.onRefill) _data.onRefill(_data.refillPrice);
}

void ModalLose::OnClickAd() {
  if (_data.onWatchAd) _data.onWatchAd();
}

void ModalLose::OnClickQuit() { Leave(_data.onQuit); }

void ModalLose::CloseModal() { Close(); }

void ModalLose::Leave(const Action& choice) {
  if (choice) choice();
  // The callback may already have taken the popup down, as a retry loads the level again and
  // quitting goes to the lobby. Closing is left for the case in which the popup is still there.
  if (!IsDestroyed()) CloseModal();
}

}  // namespace zv
