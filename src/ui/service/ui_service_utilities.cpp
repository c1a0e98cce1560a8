// The operations of `UIService` that go to the activities which are opened once and kept.

#include "campaign/tutorial/activity_tutorial_hand.h"
#include "core/result/logic_code.h"
#include "engine/navigation/containers.h"
#include "engine/render/camera.h"
#include "engine/strings/string_tables.h"
#include "ui/fly_items/activity_fly_item.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"
#include "ui/toast/activity_toast.h"
#include "ui/toast/activity_toast_short_reward.h"

namespace zv {
namespace {

/// The activity, which is opened unless it is there already.
template <class T>
Task<Ref<T>> Kept(ActivityType type) {
  // All kept activities live in this one container, whose canvas has the highest order of the UI,
  // so they draw over screens and modals. They are shown without animation.
  auto& container = ViewContainer::Named<ActivityContainer>(ContainerKey::kActivitiesNotification);
  co_return (co_await container.Show(NameOf(type), false)).template As<T>();
}

// Like the other coroutines here, it takes its arguments by value: the caller forgets the task and
// may be gone before the activity has opened.
Task<> ShowToastAsync(std::string value, float posY, ToastType toastType) {
  (co_await Kept<ActivityToast>(ActivityType::activity_toast))->ShowToast(std::move(value), posY, toastType);
}

Task<> ShowToastClearOfAsync(std::string value, Rect keepClear) {
  (co_await Kept<ActivityToast>(ActivityType::activity_toast))->ShowToastClearOf(std::move(value), keepClear);
}

Task<> ShowToastRewardsAsync(std::vector<ResourceItem> rewards, Vec2 startPosition) {
  const auto toast = co_await Kept<ActivityToastShortReward>(ActivityType::activity_toast_short_reward);
  // Without the activity, the rewards are simply not floated.
  if (toast) co_await toast->ShowRewards(std::move(rewards), startPosition);
}

// Only looks and never opens, so it gives null until `KeptHand` has opened the hand. It must
// search the same container as `Kept`.
ActivityTutorialHand* FindHand() {
  return UIService::GetActivity<ActivityTutorialHand>(ActivityType::activity_tutorial_hand,
                                                      ContainerKey::kActivitiesNotification);
}

Task<Ref<ActivityTutorialHand>> KeptHand() {
  // Has to be asked before the `co_await`, since afterwards the hand would be found in any case.
  const bool isNew = !FindHand();
  const auto hand = co_await Kept<ActivityTutorialHand>(ActivityType::activity_tutorial_hand);
  // Only a hand opened just now is switched off; one that was there already may be pointing at
  // something and is left alone.
  if (isNew) hand->GetNode().SetActive(false);
  co_return hand;
}

}  // namespace

// Opens the toast activity ahead of its first use; the reference to it is dropped.
Task<> UIService::TryInitToast() { return Kept<ActivityToast>(ActivityType::activity_toast); }

void UIService::ShowToast(std::string value, float posY, ToastType toastType) {
  ShowToastAsync(std::move(value), posY, toastType).Forget();
}

void UIService::ShowToastClearOf(std::string value, Rect keepClear) {
  ShowToastClearOfAsync(std::move(value), keepClear).Forget();
}

void UIService::ShowLogicCodePopup(int logicCode) {
  // A server may answer with a code that this version has no text for; the player then reads the plain failure.
  const auto key = [](int code) { return fmt::format("logic_code_{0}", code); };
  // Code 42 is looked up as "logic_code_42" in the General table; if that has no entry, the key of
  // `LogicCode::FAILED` is used instead.
  const bool known = StringTables::Get().Find(NameOf(TableName::General), key(logicCode)) != nullptr;
  ShowToast(Localized(key(known ? logicCode : LogicCode::FAILED)));
}

void UIService::ShowToastRewards(std::vector<ResourceItem> rewards, Vec2 startPosition) {
  ShowToastRewardsAsync(std::move(rewards), startPosition).Forget();
}

Task<> UIService::ShowFlyItems(FlyItemsOptions flight) {
  const auto activity = co_await Kept<ActivityFlyItem>(ActivityType::activity_fly_item);
  // Awaited, so the caller's task lasts as long as the flight, whereas `PopulateFlyItems` only
  // readies the pool.
  co_await activity->Play(std::move(flight));
}

Task<> UIService::PopulateFlyItems(int count) {
  (co_await Kept<ActivityFlyItem>(ActivityType::activity_fly_item))->EnsurePool(count);
}

// Goes from the world through the main camera, which gives the screen points that
// `FlyItemsOptions` and the hand options expect.
Vec2 UIService::ScreenPointOf(const Node& node) { return Camera::Main().WorldToScreen(node.WorldRect().Center()); }

// On the first call this leaves the hand open but inactive.
Task<> UIService::TryInitTutorialHand() { return KeptHand(); }

Task<> UIService::ShowHandPointToItem(PointerHandOptions hand) {
  (co_await KeptHand())->ShowPointerHand(std::move(hand));
}

Task<> UIService::ShowDragHand(DragHandOptions hand) { (co_await KeptHand())->ShowDragHand(std::move(hand)); }

void UIService::HideHand() {
  // The activity is deactivated, not closed, so it stays in its container for the next call.
  // Before the first opening there is nothing to hide.
  if (ActivityTutorialHand* hand = FindHand()) hand->GetNode().SetActive(false);
}

}  // namespace zv
