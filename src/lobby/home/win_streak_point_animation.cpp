/*
 * Animates a win's streak point in three awaited steps and then hands over to the lobby's
 * win-streak button. Play puts up the tap blocker, waits for the screen transition, and runs
 * MultiplyPoint, JumpToCrown and ShowProgress in that order, each taking over the nodes as the
 * last one left them. The blocker stays up until the button reports its progress shown, and only
 * then does the caller's callback run.
 */
#include "lobby/home/win_streak_point_animation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "lobby/home/lobby_event_buttons.h"
#include "lobby/menu/lobby_cover.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_lobby_button.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/animation/vfx_utils.h"
#include "ui/audio/audio_utils.h"
#include "ui/service/ui_controller.h"

namespace zv {
namespace {

constexpr Vec2 kTotalPointPosition{-110, 120};
constexpr Vec2 kMultiplyPosition{290, 120};
/// Where the multiplier lands, from the added point's label.
constexpr Vec3 kAddPointLanding{100, -70, 0};

}  // namespace

void WinStreakPointAnimation::Build() {
  // Starts inactive, so the lobby takes taps as usual until Play turns it on.
  _blockRaycast = GetNode().AddChild("block_raycast").Stretch().SetActive(false);
  _blockRaycast->Add<Graphic>();
  _totalPoint = GetNode().AddChild("total_point").SetActive(false);
  kit::SunRays(*_totalPoint, "rays").Sized(520, 520);
  kit::Picture(*_totalPoint, "crown", "Lobby/crown");
  _txtAddPoint = kit::Label(*_totalPoint, "add_point", {}, kit::Outlined(104)).At(110, -70).Sized(280, 130);
  _txtMultiply = kit::Label(GetNode(), "multiply", {}, kit::kHero).Sized(300, 160).SetActive(false);
}

Task<> WinStreakPointAnimation::Play(Action onDone) {
  // Over the bottom bar too.
  _blockRaycast->SetActive(true).GetOrAdd<Canvas>().SetSortingOrder(UIController::kScreensOrder + 1);
  // The crown's position is read later as the flight's target, so the screen has to have come to
  // rest first.
  co_await UntilTransitionEnds(DestroyToken());
  co_await MultiplyPoint(PlayerService::WinStreakService().GetCurrentWinStreakPoint());
  co_await JumpToCrown(_buttons->winStreak->Crown());
  ShowProgress(std::move(onDone));
}

Task<> WinStreakPointAnimation::MultiplyPoint(int points) {
  constexpr float kStartScale = 0.2f;
  constexpr float kJumpHeight = 200;
  // JumpToCrown leaves this node hidden, moved and at half scale, so all three are reset for
  // another run.
  Node& total = _totalPoint->SetActive(true).SetAnchoredPosition(kTotalPointPosition).SetLocalScale(1);
  Node& multiply = _txtMultiply->GetNode().SetActive(true).SetAnchoredPosition(kMultiplyPosition);
  _txtAddPoint->SetText("+1");
  _txtMultiply->SetText(fmt::format("x{0}", points));
  // Read while the total is at full scale, since the label is its child and moves with it. The
  // offset is in canvas units and the position in world units, hence the factor.
  const Vec3 landing = _txtAddPoint->GetNode().Position() + kAddPointLanding * Canvas::WorldPerUnit();

  AudioUtils::PlaySound(SoundEffectName::ui_winstreak_crown_plus1).Forget();
  // Both pop in for 0.4 s, hold for 0.3 s, and the multiplier jumps for 0.3 s: one second in all.
  co_await Sequence(*this)
      .Append(tween::Scale(total, 1, 0.4f).From(kStartScale).Eased(Ease::OutBack))
      .Join(tween::Scale(multiply, 1, 0.4f).From(kStartScale).Eased(Ease::OutBack))
      .AppendInterval(0.3f)
      .Append(tween::Jump(multiply, landing, kJumpHeight * Canvas::WorldPerUnit(), 1, 0.3f, Ease::OutSine));

  AudioUtils::PlaySound(SoundEffectName::win_streak_2).Forget();
  VfxUtils::PlayExplosion(landing.x, landing.y, total);
  multiply.SetActive(false);
  // The label changes as the multiplier vanishes into it: with 3 points, "+1" and "x3" become
  // "+3".
  _txtAddPoint->SetText(fmt::format("+{0}", points));
}

Task<> WinStreakPointAnimation::JumpToCrown(Ref<Node> crown) {
  constexpr float kFlightTime = 0.7f;
  const Vec3 landing = crown->Position() + Vec3(0, 0.3f, 0);
  co_await Sequence(*this)
      .AppendInterval(0.5f)
      .Append(tween::Move(*_totalPoint, landing, kFlightTime).Eased(Ease::OutSine))
      .Join(tween::Scale(*_totalPoint, 0.5f, kFlightTime).Eased(Ease::OutSine));

  VfxUtils::PlayExplosion(landing.x, landing.y, *crown, 0.6f);
  AudioUtils::PlaySound(SoundEffectName::ui_winstreak_crown_progress).Forget();
  _totalPoint->SetActive(false);
  // Not awaited, so the button's progress starts while the crown is still bouncing.
  tween::PunchScale(*crown, 1, 0.3f);
}

void WinStreakPointAnimation::ShowProgress(Action onDone) {
  const WinStreakService& streak = PlayerService::WinStreakService();
  // The streak is copied now and compared after onDone has run, so a change made in between, by
  // onDone too, is noticed. The service is held by reference and has to outlive the callback.
  _buttons->winStreak->ShowNextRewardProgress(
      Bind(this, [this, &streak, streakBefore = streak.CurrentWinStreak(), onDone = std::move(onDone)] {
        _blockRaycast->SetActive(false);
        onDone();
        if (!streak.IsOpenEvent()) {
          _buttons->LoadEventButtons();
        } else if (streak.CurrentWinStreak() != streakBefore) {
          // Kept so that OnDisable can complete it if the node goes away midway.
          _winStreakSeq = _buttons->winStreak->ShowNextWinStreak();
        }
      }));
}

}  // namespace zv
