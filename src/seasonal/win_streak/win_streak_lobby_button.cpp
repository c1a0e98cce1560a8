/*
 * Draws the win streak's lobby banner and plays its two shows: waiting points counted into the
 * reward bar, and a new streak step announced. Build makes the parts once, and the overridden
 * hooks then switch the active group on and off. Points and multiplier are read afresh from
 * WinStreakService rather than kept here. When points are waiting, the crown keeps its old
 * multiplier until ShowNextWinStreak reaches RevealMultiplier, so that the number changes together
 * with its sound and burst.
 */
#include "seasonal/win_streak/win_streak_lobby_button.h"

#include "engine/tween/tweens.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/current_win_streak_ui.h"
#include "seasonal/win_streak/modal_win_streak.h"
#include "seasonal/win_streak/win_streak_next_reward_progress_ui.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/animation/vfx_utils.h"
#include "ui/audio/audio_utils.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kCrownX = -385;
constexpr float kSlideSeconds = 0.6f;

WinStreakService& Streak() { return PlayerService::WinStreakService(); }

}  // namespace

// The base Build has to run first, because the icon, medallion, countdown and lock parts adjusted
// here are not created in this method.
void WinStreakLobbyButton::Build() {
  LobbyEventButton::Build();
  Node& node = GetNode().Sized(960, 200);
  // Added after the base's parts but moved to the first place among the siblings, so that it lies
  // behind them.
  kit::Picture(node, "plate", "WinStreak/banner").At(30, 12).Sized(900, 156).GetNode().SetAsFirstSibling();
  SetLook(Art("Lobby/crown"), kit::Tone::Purple);
  icon->GetNode().At(0, 10).Sized(124, 124);
  medallion->At(kCrownX, 14).SetLocalScale(1.12f);
  timeRemainUI->GetNode().At(30, -70);
  goLocked->At(70, 14).Sized(600, 96);
  goLocked->Find("lock")->At(-290, 4).Sized(110, 110);
  unlockLevelTxt->SetStyle(kit::kNumber);

  _goActive = node.AddChild("active").Stretch();
  _winStreakNextRewardProgressUI =
      _goActive->AddChild("progress").At(95, 18).Sized(730, 76).Add<WinStreakNextRewardProgressUI>();
  Node& tag =
      kit::Picture(*_goActive, "tag", kit::Toned("button", kit::Tone::Red)).At(kCrownX, -72).Sized(140, 72).GetNode();
  _txtCurrentMultiplier = kit::Label(tag, "multiplier", {}, kit::Outlined(46)).Stretch(12, 0, 12, 10);

  Node& strip = node.AddChild("strip").Sized(640, CurrentWinStreakUI::kHeight).SetActive(false);
  _winStreakUI = strip.Add<CurrentWinStreakUI>(false);
}

const IEventUnlock& WinStreakLobbyButton::EventUnlock() const { return Streak(); }

void WinStreakLobbyButton::OnActiveEvent() {
  _goActive->SetActive(true);
  // The countdown needs the player's unlock as well as a running season.
  timeRemainUI->GetNode().SetActive(Streak().IsOpenEvent());
  timeRemainUI->SetData(Streak().GetTimeEndEvent(), {.onFinish = Bind(this, [this] { GetNode().SetActive(false); })});
  ShowCurrentState();
}

void WinStreakLobbyButton::OnInactiveEvent() { _goActive->SetActive(false); }

std::string WinStreakLobbyButton::GetTextLevelUnlock() const {
  return Localized("win_streak_unlock_level", LevelUnlock());
}

void WinStreakLobbyButton::OnClickActive() {
  UIService::OpenModal<ModalType::modal_win_streak>({.closeWhenClickOnBackDrop = true});
}

void WinStreakLobbyButton::ShowCurrentState() {
  _winStreakNextRewardProgressUI->ShowCurrentNextRewardProgress();
  ShowMultiplier();
}

void WinStreakLobbyButton::ShowMultiplier() {
  _txtCurrentMultiplier->SetText(fmt::format("x{0}", Streak().GetCurrentWinStreakPoint()));
}

// With points waiting, the bar's task is started without being awaited, so this returns before the
// show ends, and `onComplete` comes from the task. With none waiting, `onComplete` runs before
// this returns.
void WinStreakLobbyButton::ShowNextRewardProgress(Action onComplete) {
  if (Streak().HasPointNeedToAdd())
    return _winStreakNextRewardProgressUI->ShowOldNextRewardProgress(std::move(onComplete)).Forget();
  ShowCurrentState();
  if (onComplete) onComplete();
}

// The crown changes 0.3 + 0.6 + 0.8 = 1.7 seconds in, once the strip has arrived and played its
// step. The service's streak must have grown by then, through ConvertPointToAdd, or the reveal
// repeats the old number.
Sequence WinStreakLobbyButton::ShowNextWinStreak() {
  Node& strip = _winStreakUI->GetNode().SetActive(true).SetAnchoredPosition(currentWinStreakHidePos);
  return Sequence(*this)
      .AppendInterval(0.3f)
      .AppendCallback([] { AudioUtils::PlaySound(SoundEffectName::win_streak_4).Forget(); })
      .Append(tween::AnchoredMoveX(strip, currentWinStreakShowPos.x, kSlideSeconds))
      .AppendCallback([this] { _winStreakUI->PlayNewWinStreakAnim(true); })
      .AppendInterval(0.8f)
      .AppendCallback([this] { RevealMultiplier(); })
      .Append(tween::PunchScale(_txtCurrentMultiplier->GetNode(), 1, 0.5f))
      .Append(tween::AnchoredMoveX(strip, currentWinStreakHidePos.x, kSlideSeconds))
      .AppendCallback([&strip] { strip.SetActive(false); });
}

void WinStreakLobbyButton::RevealMultiplier() {
  ShowMultiplier();
  AudioUtils::PlaySound(SoundEffectName::ui_winstreak_crown_multiplier).Forget();
  const Vec3 position = _txtCurrentMultiplier->GetNode().Position();
  VfxUtils::PlayExplosion(position.x, position.y + 1, GetNode());
}

}  // namespace zv
