/*
 * Turns requests to open or close views into calls on the navigation containers, which are looked
 * up by name. Typed modal openings and rewards pass through `PushModal`, which gives back the
 * modal it pushed, so that callbacks are connected to that very modal and not to whichever is on
 * top later. Closings mostly pop the top of a container. Screens and activities go straight to
 * their containers, without the transition check that modals have.
 */
#include "ui/service/ui_service.h"

#include "analytics/firebase_tracker.h"
#include "campaign/level/campaign_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/navigation/containers.h"
#include "playerdata/services/player_service.h"
#include "ui/modals/modal_confirm.h"
#include "ui/rewards/modal_reward_closed_message.h"
#include "ui/rewards/modal_show_rewards.h"
#include "ui/service/activity_loading.h"

namespace zv {
namespace {

// These look-ups expect the container to exist; `GetTopModal` and `FindView` use `Find` and pass a
// null on.
ModalContainer& Modals(std::string_view name) { return ViewContainer::Named<ModalContainer>(name); }
ActivityContainer& Activities(std::string_view name) { return ViewContainer::Named<ActivityContainer>(name); }
ScreenContainer& Screens() { return ViewContainer::Named<ScreenContainer>(ContainerKey::kScreens); }

/// Gives null when the opening is dropped.
Task<Ref<Modal>> PushModal(ModalType modalType, ViewStart start, OpenModalOptions options) {
  ModalContainer& container = Modals(options.modalLayer);
  // Tested before the report below, so a dropped opening is not logged as a popup that was shown.
  if (container.IsInTransition()) co_return nullptr;
  UIService::LogPopupShow(NameOf(modalType), options.trackingSource);
  co_return co_await container.Push(NameOf(modalType),
                                    {options.playAnimation, options.backDropAlpha, options.closeWhenClickOnBackDrop},
                                    std::move(start));
}

/// Waits for the container to be still, then closes whichever modal is on top by then.
Task<> PopWhenIdle(Ref<ModalContainer> container) {
  // A reference that has become empty ends the wait as well, and the test after it then skips the
  // pop.
  co_await WaitUntil([container] { return !container || !container->IsInTransition(); });
  if (container) co_await container->Pop(false);
}

}  // namespace

Task<> UIService::OpenModalStarted(ModalType modalType, ViewStart start, OpenModalOptions options) {
  // Taken out first, because `options` is moved into `PushModal`, which has no use for the
  // callback.
  Action onClose = std::move(options.onClose);
  // The modal that was pushed, which is the top one once the push has ended unless it stacked one of its own on itself
  // meanwhile (as the events' intros do): the callback stays with the modal that the caller is waiting for.
  const Ref<Modal> modal = co_await PushModal(modalType, std::move(start), std::move(options));
  if (modal && onClose) modal->OnClosed.Connect(std::move(onClose));
}

void UIService::OpenModalConfirm(ConfirmData data) {
  OpenModalConfirm(kViewKey<ModalType::modal_confirm>, std::move(data));
}

void UIService::OpenModalConfirm(ModalKey<ConfirmData> key, ConfirmData data) {
  // Overrides whatever the caller set, for both overloads.
  data.NumberOfSteps = 1;
  OpenModal(key, std::move(data));
}

Task<Ref<Modal>> UIService::OpenModalLevelCheck(bool playAnimation, std::optional<float> backDropAlpha,
                                                std::string modalLayer) {
  // Pushed by a plain string key instead of a `ModalType`, so it repeats the transition check of
  // `PushModal`. It sends no popup_show, and the last option keeps a tap on the backdrop from
  // closing it.
  ModalContainer& container = Modals(modalLayer);
  if (container.IsInTransition()) co_return nullptr;
  co_return co_await container.Push(kLevelCheckKey, {playAnimation, backDropAlpha, false});
}

Task<> UIService::CloseModalAsync(bool playAnimation) { return Modals(ContainerKey::kModals).Pop(playAnimation); }

void UIService::CloseModal(const Node& node, bool playAnimation) {
  // A node outside any modal container closes nothing.
  if (auto* container = node.GetInParents<ModalContainer>()) container->Pop(playAnimation).Forget();
}

Task<> UIService::ForceCloseModalAsync(const Ref<Modal>& modal, bool playAnimation) {
  // A null `modal`, such as one whose opening was dropped, gives an empty task.
  return modal ? modal->CloseAsync(playAnimation) : Task<>();
}

Task<> UIService::CloseAllModalsAsync() {
  const Ref<ModalContainer> container = Modals(ContainerKey::kModals);
  // The count is read once, before the first pop: with three modals open there are three pops,
  // each awaited before the next, even if another modal opens meanwhile.
  for (int left = container->Count(); left > 0; --left) co_await container->Pop(false);
}

void UIService::CloseAllModals(std::string_view container) {
  ModalContainer& modals = Modals(container);
  // Nothing is awaited here: three modals start three separate `PopWhenIdle` tasks, and each waits
  // for the container to be still before it pops.
  for (int left = modals.Count(); left > 0; --left) PopWhenIdle(modals).Forget();
}

Modal* UIService::GetTopModal(std::string_view container) {
  const auto* modals = ViewContainer::Find<ModalContainer>(container);
  return modals ? modals->Top() : nullptr;
}

View* UIService::FindView(std::string_view key, std::string_view container) {
  const auto* holder = ViewContainer::Find<ViewContainer>(container);
  return holder ? holder->FindView(key) : nullptr;
}

void UIService::LogPopupShow(std::string_view modalName, std::string_view source) {
  const CampaignService& campaign = PlayerService::CampaignService();
  // The level tracking below comes from the player's data; until that is there, the popup still
  // opens but goes unreported.
  if (!campaign.HasPlayerData()) return;
  FirebaseTracker::LogPopupShow(campaign.LevelTracking(), modalName,
                                source.empty() ? std::nullopt : std::optional(source));
}

Task<Ref<Screen>> UIService::OpenScreenStarted(ScreenType screenType, bool playAnimation, ViewStart start) {
  return Screens().Push(NameOf(screenType), playAnimation, std::move(start));
}

Task<> UIService::CloseScreenAsync(bool playAnimation) { return Screens().Pop(playAnimation); }

Task<> UIService::OpenActivityStarted(ActivityType activityType, ViewStart start, OpenActivityOptions options) {
  const Ref<Activity> activity =
      co_await Activities(options.layer).Show(NameOf(activityType), options.playAnimation, std::move(start));
  // `activity` is tested because `Show` may yield none, and then `onClose` is never connected.
  if (activity) activity->OnClosed.Connect(std::move(options.onClose));
}

Task<> UIService::CloseActivity(ActivityType activityType, bool playAnimation, std::string_view layer) {
  return Activities(layer).Hide(NameOf(activityType), playAnimation);
}

Task<> UIService::OpenLoadingActivityAsync() {
  // The notification layer has order 500, above the modals at 300 and their preview at 400, so the
  // cover lies over both.
  return OpenActivity<ActivityType::activity_loading>(
      {.playAnimation = false, .layer = ContainerKey::kActivitiesNotification});
}

Task<> UIService::CloseLoadingActivityAsync() {
  // Has to name the layer that `OpenLoadingActivityAsync` used; the default one is a different
  // container.
  return CloseActivity(ActivityType::activity_loading, false, ContainerKey::kActivitiesNotification);
}

Task<> UIService::ShowRewards(std::vector<ResourceItem> rewards, ShowRewardsOptions options) {
  if (rewards.empty()) co_return;
  // The preview layer lets the rewards open over a modal in "Modals", and only a transition in the
  // preview layer itself can drop them.
  const Ref<Modal> modal = co_await PushModal(
      ModalType::modal_show_rewards, ViewStart::With<ArgsOf<ModalType::modal_show_rewards>>(std::move(rewards)),
      {.closeWhenClickOnBackDrop = true, .modalLayer = ContainerKey::kModalPreview});
  // Attached before the wait, or a close in that very frame would never reach the caller.
  if (modal) {
    // `onClaim` goes to `OnClosing`, as the modal starts to leave, while the other two wait for
    // `OnClosed`.
    modal->OnClosing.Connect(std::move(options.onClaim));
    modal->OnClosed.Connect(std::move(options.onClosePopup));
    if (options.pubEventAfterClose) modal->OnClosed.Connect([] { WorldMessenger::Pub<ModalRewardClosedMessage>(); });
  }
  co_await NextFrame();
}

void UIService::ShowReward(const ResourceItem& reward, ShowRewardsOptions options) {
  ShowRewards({reward}, std::move(options)).Forget();
}

}  // namespace zv
