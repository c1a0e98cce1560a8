/*
 * Runs the balloon rise screen from opening to the season's end. Initialize enters the season and
 * places the track where the player last saw it, DidEnter plays the way from there to the present
 * standing, and OnProgressShown saves that standing and frees the screen for touches. After that,
 * clicks on chests claim or preview rewards. State lives in the event service, so the track is
 * redrawn from fresh milestones after each change.
 */
#include "events/balloon_rise/modal_balloon_rise_main.h"

#include <utility>

#include "core/messenger/world_messenger.h"
#include "engine/ui/hit_area.h"
#include "events/balloon_rise/balloon_rise_messages.h"
#include "events/balloon_rise/balloon_rise_milestone_item.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/balloon_rise/balloon_rise_track_controller.h"
#include "events/framework/event_header.h"
#include "playerdata/services/player_service.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr ModalKey<Ref<Node>> kIntro = kViewKey<ModalType::modal_balloon_rise_intro>;

BalloonRiseService& Event() { return PlayerService::BalloonRiseService(); }

}  // namespace

void ModalBalloonRiseMain::Build() {
  Node& node = GetNode();
  _trackController = node.AddChild("track").Stretch().Add<BalloonRiseTrackController>();
  kit::Picture(node, "clouds", "BalloonRiseSky/ceiling").Anchor(anchor::kTop).SetPivot(anchor::kTop).At(0, 4);
  _timeRemainUI = AddEventHeader(*this, Localized("balloon_rise_title"), kit::Tone::Blue, kIntro);
  _trackController->SetPreview(node.AddChild("preview").Add<PreviewItemRewardUI>());
  // Covers the whole screen and catches touches until OnProgressShown switches it off, so no chest
  // can be clicked during the animation.
  _blockRayCast = node.AddChild("blocker").Stretch();
  _blockRayCast->Add<HitArea>();
}

Task<> ModalBalloonRiseMain::Initialize() {
  if (!Event().IsOpenEvent()) return CloseAsync();
  // Entering comes before the display info and milestones are read, so that both describe the
  // season just entered.
  Event().EnterEvent();
  WorldMessenger::Sub<EndBalloonRiseEventMessage>(this, &ModalBalloonRiseMain::CloseAtEventEnd);
  // The end can arrive as a message or as the countdown running out; both lead to the same
  // handler.
  _timeRemainUI->SetData([] { return Event().GetTimeRemaining(); },
                         {.onFinish = Bind(this, &ModalBalloonRiseMain::CloseAtEventEnd)});

  const BalloonRiseDisplayInfo shown = Event().GetDisplayInfo();
  _trackController->Build(Event().GetMilestones(), [this](BalloonRiseMilestoneItem& cell) { OnClickChest(cell); });
  // Starts at the old position, not the current one, because DidEnter animates onwards from here.
  _trackController->ScrollToProgress(
      static_cast<float>(_trackController->ToCumulative(shown.fromMilestone, shown.fromWinStreak)));
  return {};
}

void ModalBalloonRiseMain::DidEnter() {
  // Asked again because Initialize may have found the event closed and built no cells to animate.
  if (!Event().IsOpenEvent()) return;
  if (Event().CanShowTutorial()) {
    Event().SetShowTutorial();
    OpenEventIntro(*this, kIntro);
  }
  if (!Event().HasPendingDisplay()) return OnProgressShown();
  const BalloonRiseDisplayInfo info = Event().GetDisplayInfo();
  _trackController->PlayProgressAnim(_trackController->ToCumulative(info.fromMilestone, info.fromWinStreak),
                                     _trackController->ToCumulative(info.toMilestone, info.toWinStreak),
                                     Bind(this, &ModalBalloonRiseMain::OnProgressShown));
}

// Reached directly when nothing is pending, otherwise as the animation's callback. Saving only
// here means that a screen closed halfway has not yet marked the progress as shown.
void ModalBalloonRiseMain::OnProgressShown() {
  Event().SaveDisplaySnapshot();
  RefreshTrack();
  _trackController->EnableScroll();
  _blockRayCast->SetActive(false);
}

void ModalBalloonRiseMain::OnClickChest(BalloonRiseMilestoneItem& cell) {
  auto rewards = Event().TryClaimReward(cell.Milestone());
  // No rewards means that nothing could be claimed, so the click shows or hides the chest's
  // contents instead.
  if (!rewards) return _trackController->TogglePreview(cell, Event().GetMilestoneRewards(cell.Milestone()));
  _trackController->HidePreview();
  // The chest is redrawn at once, behind the popup, and again when the popup closes.
  RefreshTrack();
  UIService::ShowRewards(std::move(*rewards), {.onClosePopup = Bind(this, &ModalBalloonRiseMain::RefreshTrack)})
      .Forget();
}

// The intro may be on top: it goes with this screen. A second signal of the same end does nothing.
void ModalBalloonRiseMain::CloseAtEventEnd() { UIService::ForceCloseModalAsync(*this).Forget(); }

void ModalBalloonRiseMain::RefreshTrack() { _trackController->RefreshItems(Event().GetMilestones()); }

}  // namespace zv
