/*
 * Shows the revive offer as a run of views, moving on to the next warning each time the player
 * closes one. Build makes the nodes and Initialize fills them from the revive tier and the price.
 * A choice to pay by coins or by ad goes out through onContinute, and the owner closes the offer,
 * while a pack or the last refusal closes it from here. Flags remember why it leaves, and DidExit
 * reads them to run the matching callback once the offer has gone.
 */
#include "campaign/lose/activity_time_up.h"

#include "analytics/applovin_tracker.h"
#include "analytics/firebase_tracker.h"
#include "board/builder/level_builder.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_service.h"
#include "campaign/lose/streak_at_stake.h"
#include "campaign/money/money_service.h"
#include "campaign/resources/mini_pack.h"
#include "campaign/screen/game_play_screen.h"
#include "core/ads/ad_policy.h"
#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/assets/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "play/manager/game_play_manager.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/records/general_records.h"
#include "ui/animation/attention_bounce.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/top_bar_layout.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/modal_reward_closed_message.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kBackdropAlpha = 0.88f;
constexpr float kCarouselScale = 0.92f;
constexpr float kViewPopSeconds = 0.5f;
constexpr float kViewPopFrom = 0.5f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kPeekFadeSeconds = 0.2f;

// One warning view: its slot in `_views`, the name of its node, its picture and the localization
// key of its message.
struct Warning {
  TimeUpType type;
  const char* name;
  const char* art;
  const char* textKey;
};

constexpr Warning kWarnings[] = {
    {TimeUpType::LOSE_BALLOON_RISE_STREAK, "lose_balloon", "Campaign/balloon", "revive_lose_balloon"},
    {TimeUpType::LOSE_WIN_STREAK, "lose_streak", "Lobby/crown", "confirm_lose_streak"},
    {TimeUpType::LOSE_HEART, "lose_heart", "Kit/icon_broken_heart", "confirm_lose_heart"}};

/// Nothing after the last warning.
std::optional<TimeUpType> GetNextView(TimeUpType current) {
  using enum TimeUpType;
  // The order of showing is balloon rise, win streak, heart, which is not the order of the enum. A
  // streak that is not running is skipped. With only a win streak at stake, NORMAL leads to
  // LOSE_WIN_STREAK, that to LOSE_HEART, and that to nothing.
  if (current == LOSE_HEART) return std::nullopt;
  if (current == NORMAL && BalloonRiseStreak().IsInWinStreak()) return LOSE_BALLOON_RISE_STREAK;
  if (current != LOSE_WIN_STREAK && WinStreak().IsInWinStreak()) return LOSE_WIN_STREAK;
  return LOSE_HEART;
}

/// Unlimited hearts make the loss cost none, and the last warning must not speak of one.
void SayWhatTheLossCosts(Node& heartView) {
  const bool costsNoHeart = PlayerService::HeartService().IsInHeartInfinity();
  heartView.Find("icon")->Get<Image>()->SetSprite(
      Art(costsNoHeart ? "SpecialIcon_Atlas/unlimited_heart" : "Kit/icon_broken_heart"));
  heartView.Find("message")->Get<Text>()->SetText(Localized(costsNoHeart ? "revive_lose_level" : "confirm_lose_heart"));
}

/// A revive has to give something: with no holder left to bring out, it makes room on the path instead.
ReviveType Deliverable(ReviveType type) {
  if (type != ReviveType::SpawnExtraHolder) return type;
  const ZizoVazaGamePlayManager* manager = ZizoVazaGamePlayManager::Current();
  // Without a current manager there is nobody to ask for a holder, so the type falls back to
  // AddCapacity here as well.
  return manager && manager->Builder().HasDeferredExtraHolders() ? type : ReviveType::AddCapacity;
}

struct Prize {
  Node& node;
  Image& icon;
  Text& caption;
};

Prize AddPrize(Node& row, std::string name, const Sprite* icon, std::string caption) {
  Node& node = row.AddChild(std::move(name)).Sized(370, 420);
  kit::SunRays(node, "rays", kWhite).At(0, 40).Sized(440, 440);
  return {node, kit::Picture(node, "icon", icon).At(0, 40).Sized(330, 330),
          kit::Label(node, "caption", std::move(caption), kit::kButton).At(0, -170).Sized(350, 84)};
}

}  // namespace

void ActivityTimeUp::Build() {
  Node& offer = GetNode().AddChild("offer").Stretch();
  // The whole offer hangs under this one node, so that the peek can fade all of it through a
  // single group.
  _canvasGroup = offer.Add<CanvasGroup>();
  offer.AddChild("backdrop").Stretch().Add<Image>(kit::kNight.WithAlpha(kBackdropAlpha)).SetRaycastTarget(true);

  const auto dialog = kit::Dialog(offer, Localized("revive_title"), 1080, Bind(this, &ActivityTimeUp::OnClickClose));
  dialog.panel.At(0, 290);
  BuildViews(kit::Well(dialog.content, "views").Anchor(anchor::kTop).At(0, -320).Sized(800, 630));
  BuildButtons(dialog.content);
  Node& carousel = offer.AddChild("packs").At(0, -520).Sized(1000, 460).SetLocalScale(kCarouselScale);
  _packs = carousel;
  _miniPack = AddMiniPack(carousel, MiniPackLocation::time_up);

  Node& safeArea = offer.AddChild("safe_area");
  safeArea.Add<SafeArea>();
  Node& coins = safeArea.AddChild("coins")
                    .Anchor(anchor::kTopLeft)
                    .At(level_top_bar_layout::kCoins.x, level_top_bar_layout::kCoins.y);
  coins.Add<CurrencyUI>();
  coins.SetSize(level_top_bar_layout::kCoinsSize);
  BuildHoldButton(offer);
  // The purchase callback of the pack only sets a flag. The revive itself waits for this message.
  WorldMessenger::Sub<ModalRewardClosedMessage>(this, &ActivityTimeUp::HandleOnCloseRewardPopup);
}

void ActivityTimeUp::BuildViews(Node& well) {
  Node& normal = well.AddChild("normal");
  // `_views` is indexed by the value of the enum: NORMAL fills slot 0 here, and the loop below
  // fills the other three. InitView goes through the whole array, so a new type needs a view and a
  // larger array.
  _views[static_cast<int>(TimeUpType::NORMAL)] = normal;
  Node& prizes = kit::Row(normal, "prizes", 10).At(0, 80);
  // The picture and caption stay empty until Initialize knows how much room the tier gives.
  const Prize capacity = AddPrize(prizes, "capacity", nullptr, "");
  _innerLeft = capacity.node;
  _addCappacityIcon = capacity.icon;
  _addCapacityText = capacity.caption;
  _innerRight = AddPrize(prizes, "stall", Art("New_Element_Atlas/Extra_Box"), Localized("revive_extra_stall")).node;
  kit::Label(normal, "message", Localized("revive_message")).At(0, -220).Sized(720, 130);

  for (const Warning& warning : kWarnings) {
    Node& view = well.AddChild(warning.name);
    _views[static_cast<int>(warning.type)] = view;
    const auto icon = kit::Picture(view, "icon", warning.art).At(0, 80).Sized(400, 400);
    tween::Rotate(icon.GetNode(), 5, 0.9f).From(-5).Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
    kit::Label(view, "message", Localized(warning.textKey), kit::Wrapped(kit::kHeading)).At(0, -205).Sized(720, 160);
  }
  Node& balloon = *_views[static_cast<int>(TimeUpType::LOSE_BALLOON_RISE_STREAK)];
  // The picture moves aside to make room for the progress view, which only this warning has.
  balloon.Find("icon")->At(-150, 80);
  AssetService::Load<Template>(kBalloonStreakProgressView)->Instantiate(balloon).SetName("progress").At(120, 85);
}

void ActivityTimeUp::BuildButtons(Node& content) {
  Node& row = kit::Row(content, "buttons", 20).Anchor(anchor::kBottom).At(0, 95);
  const auto ad = kit::TextButton(row, "ad", Localized("revive_free"), kit::Tone::Yellow, Art("Kit/icon_video"));
  ad.Sized(320, 165)->OnClick.Connect(this, &ActivityTimeUp::OnClickAd);
  _btnAds = ad.GetNode();
  // The slot bounces, so that the button's own scale is left to answer the finger.
  _buySlot = row.AddChild("buy_slot").Sized(460, 165);
  _buyBtn = kit::PriceButton(*_buySlot, "buy", Localized("revive_play_on"), "").Stretch();
  _buyBtn->OnClick.Connect(this, &ActivityTimeUp::OnClickBuy);
}

void ActivityTimeUp::BuildHoldButton(Node& offer) {
  Node& hold = kit::Row(offer, "hold", 16).At(0, -860).Sized(760, 150);
  kit::Picture(hold, "icon", "Campaign/eye").Sized(110, 110);
  kit::Label(hold, "hint", Localized("revive_peek"), kit::kNumber).Sized(560, 80);
  hold.Add<HitArea>();
  auto& finger = hold.Add<PointerListener>();
  finger.OnDown.Connect(this, &ActivityTimeUp::OnHoldBegin);
  finger.OnUp.Connect(this, &ActivityTimeUp::OnHoldEnd);
}

Task<> ActivityTimeUp::Initialize(ModalPathFullData args) {
  _data = std::move(args);
  InitView(TimeUpType::NORMAL);

  const CampaignService& campaign = PlayerService::CampaignService();
  const ReviveConfigData tier = campaign.ReviveConfigData();
  _addCappacityIcon->SetSprite(Art(tier.value == 2 ? "Campaign/add_capacity_2" : "Campaign/add_capacity_4"));
  _addCapacityText->SetText(Localized("revive_extra_room", tier.value));
  LoadButtonActions(tier.coinReviveType, tier.adsReviveType);
  _buyBtn->SetPrice(std::to_string(campaign.RevivePrice()));
  _miniPack->SetCallback(Bind(this, [this](GameProductId) { HandleOnPurchaseRevivePack(); }));

  // The bounce gets the scale at which its node rests: 1 for the buy slot, and kCarouselScale for
  // the packs, which Build has already shrunk.
  if (MoneyService::IsHaveEnoughMoney(MoneyType::coin, campaign.RevivePrice())) {
    _buySlot->Add<AttentionBounce>(1, BounceTuning{_bounceDuration, _bounceInterval, _btnSquash});
  } else {
    _packs->Add<AttentionBounce>(kCarouselScale, BounceTuning{_bounceDuration, _bounceInterval, _packSquash});
  }
  // The replay button stays hidden until DidExit shows it again.
  GamePlayScreen::ShowReplay(false);
  return {};
}

// Makes one view the only active one and pops it up from half its size. The type is stored first,
// because PopupId reads it for the report: NORMAL is reported as 1 and LOSE_BALLOON_RISE_STREAK as
// 4.
void ActivityTimeUp::InitView(TimeUpType type) {
  _timeUpType = type;
  Node& shown = *_views[static_cast<int>(type)];
  // Asked when the view comes up and not in Build, so that the message fits the hearts as they are
  // at that moment.
  if (type == TimeUpType::LOSE_HEART) SayWhatTheLossCosts(shown);
  for (const Ref<Node>& view : _views) view->SetActive(view == &shown);
  tween::Scale(shown, 1, kViewPopSeconds).From(kViewPopFrom).Eased(Ease::OutBack);
  FirebaseTracker::LogButtonClick("level_play", "pop_up_revive",
                                  fmt::format("{0}_{1}", _data.levelTracking, PopupId()));
}

// Settles what each way of paying will deliver, then shows the buttons and prizes to match. The
// buttons go by the types of the tier, but the stall prize goes by what Deliverable left of the
// coin type. A tier that sells a holder when none is left therefore shows the capacity prize
// alone.
void ActivityTimeUp::LoadButtonActions(ReviveType coinType, ReviveType adsType) {
  _coinRevive = Deliverable(coinType);
  _adsRevive = Deliverable(adsType);
  const bool sellsHolder = _coinRevive == ReviveType::SpawnExtraHolder;
  // The ad button keeps to the day's cap in every case: the ads service itself does not count the views.
  const bool offersAd = adsType != ReviveType::None && Ads().CanShowRewardAdsInDay(RewardedAdPlacement::rv_revive);
  _buySlot->SetActive(coinType != ReviveType::None);
  _btnAds->SetActive(offersAd);
  // With a holder on sale and an ad on offer both prizes stand side by side. With a holder but no
  // ad only the stall is shown, and without a holder only the capacity.
  _innerLeft->SetActive(offersAd || !sellsHolder);
  _innerRight->SetActive(sellsHolder);
  if (sellsHolder) ApplovinTracker::LogRewardedAdOpportunity(RewardedAdPlacement::rv_revive);
}

void ActivityTimeUp::LogClick(std::string_view name) const {
  FirebaseTracker::LogButtonClick("level_play", fmt::format("{0}_{1}", name, PopupId()), _data.levelTracking);
}

void ActivityTimeUp::OnClickBuy() {
  LogClick("confirm_revive_coin");
  Continue(false, _coinRevive);
}

void ActivityTimeUp::OnClickAd() {
  LogClick("confirm_revive_ad");
  Ads().ShowRewardedAd(RewardedAdPlacement::rv_revive, Bind(this, [this](bool paid) {
                         // An ad that did not pay changes nothing, and the offer stays open.
                         if (paid) Continue(true, _adsRevive);
                       }));
}

// Passes the choice to the owner together with the number of the view in which it was made. Once
// `_isLeaving` is set the call is dropped, so an ad that pays late cannot revive a level that has
// been given up.
void ActivityTimeUp::Continue(bool byAds, ReviveType type) {
  if (!_isLeaving && _data.onContinute) _data.onContinute(byAds, type, PopupId());
}

void ActivityTimeUp::OnClickClose() {
  // Logged before the view changes, so that the click carries the number of the view that was
  // refused.
  LogClick("no_revive");
  // Without any streak the first press brings the heart warning and the second one leaves. Only
  // that last press sets `_isClose`, which DidExit takes as the refusal.
  if (const auto next = GetNextView(_timeUpType)) return InitView(*next);
  _isClose = true;
  Leave();
}

// Only notes the purchase. HandleOnCloseRewardPopup does the reviving, and DidExit uses the flag
// to choose its callback.
void ActivityTimeUp::HandleOnPurchaseRevivePack() { _isPurchaseRevivePack = true; }

void ActivityTimeUp::HandleOnCloseRewardPopup() {
  // Once the offer is on its way out, a reward popup that closes must not revive the level again.
  if (_isLeaving) return;
  // A pack revives also on a tier that coins cannot buy.
  PlayerService::CampaignService().Revive(_coinRevive == ReviveType::None ? ReviveType::AddCapacity : _coinRevive);
  Leave();
}

void ActivityTimeUp::Leave() {
  // Set before the close is requested, so that no choice gets through while the offer is leaving.
  _isLeaving = true;
  UIService::CloseActivity(ActivityType::activity_time_up).Forget();
}

void ActivityTimeUp::DidExit() {
  GamePlayScreen::ShowReplay(true);
  // A purchase outranks a refusal. When the owner has closed the offer after coins or an ad,
  // neither flag is set and no callback runs.
  if (_isPurchaseRevivePack) {
    if (_data.onPurchaseRevivePack) _data.onPurchaseRevivePack();
  } else if (_isClose && _data.onCancel) {
    _data.onCancel();
  }
}

void ActivityTimeUp::OnHoldBegin() {
  // A second press replaces the routine of the first, so that two waits never run together.
  _hold.Stop();
  _hold = StartRoutine(PeekAfterHold());
}

Routine ActivityTimeUp::PeekAfterHold() {
  // A tap that ends within this delay is stopped by OnHoldEnd, and the offer does not fade.
  co_await Delay(kHoldSeconds);
  OnHoldTriggered();
}

void ActivityTimeUp::OnHoldTriggered() { FadeTo(0); }

void ActivityTimeUp::OnHoldEnd() {
  _hold.Stop();
  FadeTo(1);
}

void ActivityTimeUp::FadeTo(float alpha) {
  // A quick release can come in the middle of the fade out. Without this stop two tweens would
  // pull the alpha in opposite directions.
  StopTweens(*_canvasGroup);
  tween::Fade(*_canvasGroup, alpha, kPeekFadeSeconds);
}

}  // namespace zv
