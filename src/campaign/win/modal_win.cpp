/*
 * Shows what a won level earned, offers to double the coins for an ad, and pays them once they
 * have flown to the counter. Build lays out the nodes, Initialize stores the data and fills them
 * in, and DidEnter starts the counting numbers. Either button ends in the same coin flight,
 * guarded by one shared flag so that a single payment is made. The callback that leads to the next
 * level runs when the flight is over, not at the tap.
 */
#include "campaign/win/modal_win.h"

#include <array>

#include "analytics/applovin_tracker.h"
#include "campaign/level/campaign_service.h"
#include "campaign/lose/streak_at_stake.h"
#include "campaign/new_element/new_element_progress_view.h"
#include "campaign/screen/game_play_screen.h"
#include "campaign/win/celebration.h"
#include "campaign/win/win_reward_multiplier_view.h"
#include "campaign/win/win_streak_strip.h"
#include "core/ads/ad_policy.h"
#include "core/assets/asset_service.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/ui/safe_area.h"
#include "playerdata/services/player_service.h"
#include "ui/animation/attention_bounce.h"
#include "ui/animation/vfx_utils.h"
#include "ui/audio/audio_utils.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/top_bar_layout.h"
#include "ui/haptics/vibration_helper.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// The panel moves up to make room for the win-streak bar under its buttons.
constexpr float kContentY = 175;
constexpr float kContentYWithStreak = 300;
constexpr float kFooterY = -860;
/// How far the footer moves when there is no new-element group, with and without the win-streak bar under it.
constexpr float kFooterShiftWithoutElement = -240;
// Shifts are subtracted from the footer's height, so a negative one moves it up: from -860 to -620
// with the streak bar, and to -660 without it.
constexpr float kFooterShiftWithoutElementOrStreak = -200;
/// The button that bounces grows by (squash - 1) / 2 of its width on each side: the gap between the two is wider than
/// that, and the row narrow enough that it stays inside the narrowest screen (1080 wide) while it does.
constexpr Vec2 kButtonSize{400, 170};
// With a squash of 1.3 a button of 400 grows by 60 on each side, less than this gap. The row is
// 400 + 80 + 400 = 880 wide, and 1000 with 60 to spare on both ends, which fits in 1080.
constexpr float kButtonSpacing = 80;

constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightStartDelay = 0.3f;
constexpr float kFlightEndDelay = 0.35f;
constexpr float kCountSeconds = 0.1f;

/// The multiplier badge's outline, indexed by `DifficultyType`: normal, hard, extreme.
constexpr std::array multiplierOutlineColors{kit::kSkyDark, kit::kBerryDark, kit::kPlumDark};

// `at` checks the range, so a difficulty without a colour in the array throws instead of reading
// past its end.
Color OutlineFor(DifficultyType difficulty) { return multiplierOutlineColors.at(static_cast<std::size_t>(difficulty)); }

// Returns the node and not the rig, so that the caller can place it in the same expression.
Node& AddEnteringRig(Node& parent, std::string name, std::string_view key) {
  Rig& rig = parent.AddChild(std::move(name)).Add<Rig>(key);
  rig.Play("start");
  rig.Queue("idle", true);
  return rig.GetNode();
}

/// The slot bounces, so that the button's own scale is left to answer the finger.
Node& AddButtonSlot(Node& row, std::string name) { return row.AddChild(std::move(name)).SetSize(kButtonSize); }

// Empty on a loop level, when the config has no progress for the current level, or when the
// element's icon does not load. The caller then hides the group and closes up its room.
std::optional<NewElementProgress> ProgressToShow() {
  const CampaignService& campaign = PlayerService::CampaignService();
  if (campaign.IsLooplevel()) return std::nullopt;
  const auto progress = campaign.NewElementConfig().ProgressAt(campaign.GetCurrentLevelId());
  return progress && AssetService::LoadNewElementIcon(progress->elementType) ? progress : std::nullopt;
}

}  // namespace

void ModalWin::Build() {
  // Must come first, since the builders below hang their parts on it.
  _content = GetNode().AddChild("content");
  BuildRewards();
  BuildTitle();
  _newElement = _content->AddChild("new_element").At(0, -590).Add<NewElementProgressView>();
  BuildFooter();
  AddConfetti(GetNode().AddChild("confetti").Stretch());

  // The counter hangs outside the content node, so the panel's two heights, 175 and 300, do not
  // move it.
  Node& safeArea = GetNode().AddChild("safe_area");
  safeArea.Add<SafeArea>();
  Node& coins = safeArea.AddChild("coins")
                    .Anchor(anchor::kTopLeft)
                    .At(level_top_bar_layout::kCoins.x, level_top_bar_layout::kCoins.y);
  _coinCurrencyUI = coins.Add<CurrencyUI>();
  coins.SetSize(level_top_bar_layout::kCoinsSize);
}

void ModalWin::BuildTitle() {
  AddEnteringRig(*_content, "tile", "win_tile").At(0, 320);
  const auto ribbon =
      kit::Ribbon(*_content, "title", Localized("win_title"), kit::Tone::Red).At(0, 270).Sized(900, 210);
  tween::ScaleX(ribbon.GetNode(), 1, 0.4f).From(0.2f).Eased(Ease::OutBack);
}

void ModalWin::BuildRewards() {
  Node& prize = _content->AddChild("prize").At(0, -60);
  kit::Picture(prize, "glow", "Kit/glow").Sized(1400, 1400)->SetColor(kit::kSunDark.WithAlpha(0.55f));
  kit::SunRays(prize, "rays").Sized(1200, 1200);
  _iconCoin = AddEnteringRig(prize, "gold", "win_gold");
  AddTwinkles(prize, 260);

  Node& row = kit::Row(*_content, "rewards", 50).At(0, -340);
  _coinReward = row.AddChild("coin_reward").Add<WinRewardMultiplierView>(Art("Currency_Atlas/coin"));
  _dusterReward = row.AddChild("duster_reward").Add<WinRewardMultiplierView>(Art("SpecialIcon_Atlas/halloween_duster"));
}

// Sets the footer's resting place and lists what moves when the new-element group is hidden. Each
// shift belongs to the target at the same index, so a target added here needs an entry in both
// shift lists; without one it stays where it is.
void ModalWin::BuildFooter() {
  _footer = _content->AddChild("footer");
  // Wide enough apart that the button that bounces for attention never reaches the other.
  Node& row = kit::Row(*_footer, "buttons", kButtonSpacing);
  _adBtn = AddButtonSlot(row, "double_slot");
  kit::TextButton(*_adBtn, "double", Localized("win_double"), kit::Tone::Yellow, Art("Kit/icon_video"))
      .Stretch()
      ->OnClick.Connect(this, &ModalWin::OnClickAd);
  _nextBtn = AddButtonSlot(row, "next_slot");
  kit::TextButton(*_nextBtn, "next", Localized("win_next"))
      .Stretch()
      ->OnClick.Connect(this, &ModalWin::OnClickNextLevel);
  _currentWinStreak = AddWinStreakStrip(_footer->AddChild("win_streak").At(0, -260).Sized(880, 200));
  _footer->At(0, kFooterY);
  _noNewElementAdjustTargets = {_footer};
  _noNewElementPosYShifts = {kFooterShiftWithoutElement};
  _noNewElementPosYShifts_noevent = {kFooterShiftWithoutElementOrStreak};
}

// The data must be stored before ShowData reads it. The bounce goes to one button only: the ad
// button when doubling is offered, otherwise the next button. Replay is hidden here and comes back
// in DidExit.
Task<> ModalWin::Initialize(ModalWinData args) {
  _data = std::move(args);
  AudioUtils::PlaySound(SoundEffectName::win_level).Forget();
  AudioUtils::PlaySound(SoundEffectName::confetti).Forget();
  _content->At(0, WinStreak().IsOpenEvent() ? kContentYWithStreak : kContentY);
  ShowData();
  (_data.canX2Coin ? _adBtn : _nextBtn)
      ->Add<AttentionBounce>(1, BounceTuning{_bounceDuration, _bounceInterval, _btnSquash});
  GamePlayScreen::ShowReplay(false);
  return {};
}

void ModalWin::ShowData() {
  const Color outline = OutlineFor(_data.winDifficulty);
  _coinReward->Show(_data.winCoin, _data.coinMultiplier, outline);
  const int dusters = LastWinDusters();
  // With no dusters the view is hidden but still filled, so the later Play and Complete calls need
  // no special case.
  _dusterReward->GetNode().SetActive(dusters > 0);
  _dusterReward->Show(dusters, _data.dusterMultiplier, outline);

  UpdateNewElementProgress();

  _adBtn->SetActive(_data.canX2Coin);
  // Logged only when the offer is on screen, so the count of opportunities leaves out wins that
  // had no ad button.
  if (_data.canX2Coin) ApplovinTracker::LogRewardedAdOpportunity(RewardedAdPlacement::rv_winBonus);
}

void ModalWin::UpdateNewElementProgress() {
  const auto progress = ProgressToShow();
  _newElement->GetNode().SetActive(progress.has_value());
  AdjustLayoutForNewElement(progress.has_value());
  if (progress) _newElement->Play(*progress);
}

// Places each target from its position as first seen, not from where it stands now, so repeated
// calls do not add up. With the group shown the shift is 0 and the footer returns to -860.
void ModalWin::AdjustLayoutForNewElement(bool isShown) {
  if (!_adjustTargetPositions) {
    _adjustTargetPositions.emplace();
    // A missing part still takes up a slot, which keeps this list in step with the targets by
    // index.
    for (const Ref<Node>& part : _noNewElementAdjustTargets)
      _adjustTargetPositions->push_back(part ? part->AnchoredPosition() : Vec2{});
  }
  const std::vector<float>& shifts =
      WinStreak().IsOpenEvent() ? _noNewElementPosYShifts : _noNewElementPosYShifts_noevent;
  for (std::size_t i = 0; i < _noNewElementAdjustTargets.size(); ++i) {
    const Ref<Node>& part = _noNewElementAdjustTargets[i];
    if (!part) continue;
    const Vec2 cached = (*_adjustTargetPositions)[i];
    const float shift = !isShown && i < shifts.size() ? shifts[i] : 0;
    part->At(cached.x, cached.y - shift);
  }
}

// The amounts start counting only now, so the player does not miss them while the popup is coming
// in.
void ModalWin::DidEnter() {
  _currentWinStreak->PlayNewWinStreakAnim(false);
  _coinReward->Play();
  _dusterReward->Play();
}

void ModalWin::DidExit() {
  CompleteRewardMultiplier();
  GamePlayScreen::ShowReplay(true);
}

// Jumps both amounts to their final values. It runs before the coins fly and again on exit, so no
// count is left running in either case.
void ModalWin::CompleteRewardMultiplier() {
  _coinReward->Complete();
  _dusterReward->Complete();
}

void ModalWin::OnClickNextLevel() {
  // `exchange` sets the flag and returns its old value: the first tap reads false and goes on, and
  // later ones read true and stop.
  if (std::exchange(_isCollect, true)) return;
  CompleteRewardMultiplier();
  ShowCoinFly(_data.winCoin, "level_pass", _data.onNextLevel);
}

// The flag is only read at the tap and is set once the ad has paid. An ad that is broken off
// therefore leaves both buttons usable, and if the coins were collected in the meantime, the
// callback finds the flag set and pays nothing more.
void ModalWin::OnClickAd() {
  if (_isCollect) return;
  CompleteRewardMultiplier();
  Ads().ShowRewardedAd(RewardedAdPlacement::rv_winBonus, Bind(this, [this](bool paid) {
                         if (!paid || std::exchange(_isCollect, true)) return;
                         ShowCoinFly(2 * _data.winCoin, "ads_x2", _data.onClickAd);
                       }));
}

void ModalWin::ShowCoinFly(int coins, const std::string& earnSource, const Action& onCollected) {
  // Holds copies of the amount, the source and the callback, and no pointer to the modal, so the
  // payment reads nothing from the popup.
  const auto onLanded = [coins, earnSource, onCollected] {
    if (onCollected) onCollected();
    PlayerService::CampaignService().GrantWinCoins(coins, earnSource);
  };
  const Image& counterIcon = _coinCurrencyUI->Icon();
  AudioUtils::PlaySound(SoundEffectName::ui_levelcomplete_coin_spawn).Forget();
  UIService::ShowFlyItems({.sprite = counterIcon.GetSprite(),
                           .fromScreen = UIService::ScreenPointOf(*_iconCoin),
                           .toScreen = UIService::ScreenPointOf(counterIcon.GetNode()),
                           .overrideFlyDuration = kFlightSeconds,
                           .onEachArrived = Bind(this, [this, coins](float) { OnCoinArrived(coins); }),
                           .onAllArrived = onLanded,
                           .delayComplete = kFlightEndDelay,
                           .delayPlay = kFlightStartDelay,
                           .isBlockRaycast = true})
      .Forget();
}

// Handles only what is seen, heard and felt as coins land. The payment itself is made in
// ShowCoinFly, when all have arrived.
void ModalWin::OnCoinArrived(int coins) {
  AudioUtils::PlaySound(SoundEffectName::ui_levelcomplete_coin_get).Forget();
  VibrationHelper::Vibrate(VibrationType::FX);
  _coinCurrencyUI->UpdateNumberAnim(coins, kCountSeconds);
  const Vec3 counter = _coinCurrencyUI->Icon().GetNode().Position();
  VfxUtils::PlayExplosion(counter.x, counter.y, GetNode());
}

}  // namespace zv
