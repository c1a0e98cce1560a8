/*
 * Shows the season pass on its lobby button in one of three looks: a filling ring, rays with a
 * badge while rewards wait, or a crown at the last level. InitUI picks the look from the service's
 * LastState and sets it at once. UpdateAnim instead starts from a state handed in and lets the
 * ring grow, calling InitUI at the end if a reward has come within reach. Activation starts the
 * countdown, draws the look and then decides about the tutorial hand.
 */
#include "seasonal/season_pass/battle_pass_button_ui.h"

#include "campaign/tutorial/hand_tutorial_ui.h"
#include "core/messenger/world_messenger.h"
#include "engine/task/wait.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/season_pass/views/modal_battle_pass.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kFullFillDuration = 1;
/// By then the column has placed the button.
constexpr int kHandDelayFrames = 2;
/// The hand points at the medallion's left rim and stays small, so that it leaves the countdown under the button and
/// the button below in sight.
constexpr Vec2 kHandTip{-82, 40};
constexpr float kHandScale = 0.75f;
constexpr float kHandBob = 30;

BattlePassService& Pass() { return PlayerService::BattlePassService(); }

}  // namespace

void BattlePassButtonUI::Build() {
  LobbyEventButton::Build();
  SetLook(Art("SpecialIcon_Atlas/battle_pass_token"), kit::Tone::Purple);
  // Placed first among its siblings to lie behind the icon, and hidden until InitUI finds a
  // reward.
  _goClaimable =
      kit::SunRays(GetNode(), "claimable").At(0, 17).Sized(300, 300).GetNode().SetAsFirstSibling().SetActive(false);
  _goMax = kit::Picture(GetNode(), "max", "BattlePass_Atlas/crown").At(0, 104).Sized(96, 80).SetActive(false).GetNode();
  _tutorialHand = GetNode().AddChild("pass_hand").SetActive(false).SetLocalScale(kHandScale).Add<HandTutorialUI>();
  _tutorialHand->pointMoveDistance = kHandBob;
}

void BattlePassButtonUI::OnCreate() {
  // Claiming changes the count of waiting rewards, so the look is chosen anew.
  WorldMessenger::Sub<BattlePassClaimedRewardMessage>(this, &BattlePassButtonUI::InitUI);
}

const IEventUnlock& BattlePassButtonUI::EventUnlock() const { return Pass(); }

void BattlePassButtonUI::OnActiveEvent() {
  // The button hides itself when the time runs out.
  ShowCountdown([] { return Pass().GetTimeRemainEvent(); }, Bind(this, [this] { GetNode().SetActive(false); }));
  InitUI();
  CheckShowTutorial().Forget();
}

void BattlePassButtonUI::OnInactiveEvent() {
  _goClaimable->SetActive(false);
  _goMax->SetActive(false);
}

void BattlePassButtonUI::OnClickActive() {
  _tutorialHand->GetNode().SetActive(false);
  UIService::OpenModal<ModalType::modal_battle_pass>({.closeWhenClickOnBackDrop = true});
}

void BattlePassButtonUI::InitUI() {
  const ZazivOdadLastState& state = Pass().LastState;
  const bool claimable = state.rewardCanClaim > 0;
  // At the last level with nothing to claim the crown stands alone.
  const bool atMax = !claimable && Pass().IsMaxLevel();
  // The rays take the ring's place while a reward waits.
  _goClaimable->SetActive(claimable);
  _goMax->SetActive(atMax);
  ShowFill(!claimable && !atMax);
  // With 2 rewards waiting the amount is 1, the ring is hidden and the badge reads 2; with none it
  // follows the stored progress.
  fillImage->SetFillAmount(claimable ? 1 : state.progressFill);
  ShowBadge(claimable, std::to_string(state.rewardCanClaim));
}

void BattlePassButtonUI::UpdateAnim(ZazivOdadLastState state) {
  // Rewards were waiting before these tokens, so the ring is already hidden and only the badge
  // needs the service's present count.
  if (state.rewardCanClaim > 0) return ShowBadge(true, std::to_string(Pass().RewardCanClaimCount()));
  // 20 tokens held and 10 earned of 40 required give 0.75. A requirement of 0 counts as full and
  // avoids the division.
  const float target = state.requiredToken > 0
                           ? static_cast<float>(state.token + state.earnToken) / static_cast<float>(state.requiredToken)
                           : 1;
  PlayFill(*fillImage, fillImage->FillAmount(), target, kFullFillDuration, [this, target] {
    // A full ring alone is not enough: the look changes only if the service has something to
    // claim.
    if (target >= 1 && Pass().CanClaim()) InitUI();
  });
}

Task<> BattlePassButtonUI::CheckShowTutorial() {
  // The wait ends with the button, so the code below does not touch a destroyed one.
  co_await WaitFrames(kHandDelayFrames, DestroyToken());
  // The flag being set keeps the hand hidden; it is shown while the flag is still unset.
  if (Pass().IsShowTutorial()) {
    _tutorialHand->GetNode().SetActive(false);
  } else {
    _tutorialHand->ShowPointerHandAsSibling(TutorialHandDirection::left_up, GetNode(), kHandTip);
  }
}

}  // namespace zv
