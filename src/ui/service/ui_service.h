#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/resource_item.h"
#include "ui/modals/confirm_data.h"
#include "ui/service/ui_options.h"

namespace zv {

/// Opens and closes the game's screens, modals and activities, and shows its toasts, rewards and flying items. An
/// operation on a container that does not exist fails with `std::invalid_argument`; the `Get` ones give null instead.
class UIService {
 public:
  static constexpr const char* kLevelCheckKey = "modal_level_check";

  // Modals. An opening is dropped without a word while its container is in transition.

  /// Ends when the modal has entered. `onClose` runs once that modal has left.
  static Task<> OpenModalAsync(ModalType modalType, OpenModalOptions options = {});
  static void OpenModal(ModalType modalType, OpenModalOptions options = {});
  /// A confirmation of one step, which the backdrop does not close.
  static void OpenModalConfirm(ConfirmData data) { OpenModalConfirm(ModalType::modal_confirm, std::move(data)); }
  static void OpenModalConfirm(ModalType modalType, ConfirmData data);
  /// The developers' level check; null when the opening was dropped. `Ref::As` gives its class.
  static Task<Ref<Modal>> OpenModalLevelCheck(bool playAnimation = true, std::optional<float> backDropAlpha = {},
                                              std::string modalLayer = ContainerKey::kModals);

  /// These two close the top modal of "Modals". A modal that means itself calls its own `Close`.
  static void CloseModal(bool playAnimation = true) { CloseModalAsync(playAnimation).Forget(); }
  static Task<> CloseModalAsync(bool playAnimation = true);
  /// Closes the top modal of the container that holds `node`.
  static void CloseModal(const Node& node, bool playAnimation = true);
  /// Closes `modal` and those above it.
  static Task<> ForceCloseModalAsync(Ref<Modal> modal, bool playAnimation = true);
  /// Closes, without animation and one after another, as many as "Modals" holds now.
  static Task<> CloseAllModalsAsync();
  /// Starts at once, without animation, as many closings of the top modal as the container holds now.
  static void CloseAllModals(std::string_view container = ContainerKey::kModals);

  static Modal* GetTopModal(std::string_view container = ContainerKey::kModals);
  template <class T = Modal>
  static T* GetModal(ModalType type, std::string_view container = ContainerKey::kModals) {
    return dynamic_cast<T*>(FindView(NameOf(type), container));
  }

  /// Reports popup_show, once the player's data has loaded.
  static void LogPopupShow(std::string_view modalName, std::string_view source = {});

  // Screens.

  static Task<> OpenScreenAsync(ScreenType screenType, bool playAnimation, ViewArgs args = {});
  static Task<Ref<Screen>> OpenScreen(ScreenType screenType, bool playAnimation, ViewArgs args = {});
  static Task<> CloseScreenAsync(bool playAnimation);
  template <class T = Screen>
  static T* GetScreen(ScreenType type, std::string_view container = ContainerKey::kScreens) {
    return dynamic_cast<T*>(FindView(NameOf(type), container));
  }

  // Activities.

  static Task<> OpenActivity(ActivityType activityType, OpenActivityOptions options = {});
  static Task<> CloseActivity(ActivityType activityType, bool playAnimation = true,
                              std::string_view layer = ContainerKey::kActivities);
  template <class T = Activity>
  static T* GetActivity(ActivityType type, std::string_view container = ContainerKey::kActivities) {
    return dynamic_cast<T*>(FindView(NameOf(type), container));
  }

  /// A spinner that blocks all input.
  static Task<> OpenLoadingActivityAsync();
  static void OpenLoadingActivity() { OpenLoadingActivityAsync().Forget(); }
  static Task<> CloseLoadingActivityAsync();
  static void CloseLoadingActivity() { CloseLoadingActivityAsync().Forget(); }

  // Rewards. Showing one does not grant it.

  /// Lists them in a modal above the ordinary ones. Ends when that has opened.
  static Task<> ShowRewards(std::vector<ResourceItem> rewards, ShowRewardsOptions options = {});
  static void ShowReward(const ResourceItem& reward, ShowRewardsOptions options = {});
  /// Floats them up from a world position.
  static void ShowToastRewards(std::vector<ResourceItem> rewards, Vec2 startPosition);

  // Toasts. One shows at a time, and any other meanwhile is dropped.

  static Task<> TryInitToast();
  static void ShowToast(std::string value, float posY = 0, ToastType toastType = ToastType::NORMAL);
  /// In the middle of the screen, unless it would pass over `keepClear`, a rectangle of the world, or over a panel or a
  /// card under it: then at the nearest height clear of them.
  static void ShowToastClearOf(std::string value, Rect keepClear);
  /// The text of a `LogicCode`.
  static void ShowLogicCodePopup(int logicCode);

  // Flying items.

  /// Ends after `onAllArrived`.
  static Task<> ShowFlyItems(FlyItemsOptions flight);
  static Task<> PopulateFlyItems(int count);
  /// Where the centre of `node` is on the screen.
  static Vec2 ScreenPointOf(const Node& node);

  // The tutorial hand.

  static Task<> TryInitTutorialHand();
  static Task<> ShowHandPointToItem(PointerHandOptions hand);
  static Task<> ShowDragHand(DragHandOptions hand);
  static void HideHand();

 private:
  static View* FindView(std::string_view key, std::string_view container);
};

}  // namespace zv
