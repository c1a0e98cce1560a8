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

  /// Ends when the modal has entered. `onClose` runs once that modal has left. The key names a bound modal, and the
  /// arguments are those that its class declares; any other does not compile:
  ///
  ///     UIService::OpenModal<ModalType::modal_buy_heart>(offer, {.closeWhenClickOnBackDrop = true});
  template <ModalType Key>
    requires OpensModal<Key> && std::is_void_v<ArgsOf<Key>>
  static Task<> OpenModalAsync(OpenModalOptions options = {}) {
    return OpenModalAsync(kViewKey<Key>, std::move(options));
  }
  template <ModalType Key>
    requires OpensModal<Key>
  static Task<> OpenModalAsync(ArgsOf<Key> args, OpenModalOptions options = {}) {
    return OpenModalAsync(kViewKey<Key>, std::move(args), std::move(options));
  }
  /// The same for a key that is chosen at run time among modals of like arguments.
  static Task<> OpenModalAsync(ModalKey<> key, OpenModalOptions options = {}) {
    return OpenModalStarted(key.Value(), {}, std::move(options));
  }
  template <class Args>
  static Task<> OpenModalAsync(ModalKey<Args> key, std::type_identity_t<Args> args, OpenModalOptions options = {}) {
    return OpenModalStarted(key.Value(), ViewStart::With<Args>(std::move(args)), std::move(options));
  }

  template <ModalType Key>
    requires OpensModal<Key> && std::is_void_v<ArgsOf<Key>>
  static void OpenModal(OpenModalOptions options = {}) {
    OpenModalAsync<Key>(std::move(options)).Forget();
  }
  template <ModalType Key>
    requires OpensModal<Key>
  static void OpenModal(ArgsOf<Key> args, OpenModalOptions options = {}) {
    OpenModalAsync<Key>(std::move(args), std::move(options)).Forget();
  }
  static void OpenModal(ModalKey<> key, OpenModalOptions options = {}) {
    OpenModalAsync(key, std::move(options)).Forget();
  }
  template <class Args>
  static void OpenModal(ModalKey<Args> key, std::type_identity_t<Args> args, OpenModalOptions options = {}) {
    OpenModalAsync(key, std::move(args), std::move(options)).Forget();
  }

  /// A confirmation of one step, which the backdrop does not close.
  static void OpenModalConfirm(ConfirmData data);
  static void OpenModalConfirm(ModalKey<ConfirmData> key, ConfirmData data);
  /// The developers' level check; null when the opening was dropped. `Ref::As` gives its class.
  static Task<Ref<Modal>> OpenModalLevelCheck(bool playAnimation = true, std::optional<float> backDropAlpha = {},
                                              std::string modalLayer = ContainerKey::kModals);

  /// These two close the top modal of "Modals". A modal that means itself calls its own `Close`.
  static void CloseModal(bool playAnimation = true) { CloseModalAsync(playAnimation).Forget(); }
  static Task<> CloseModalAsync(bool playAnimation = true);
  /// Closes the top modal of the container that holds `node`.
  static void CloseModal(const Node& node, bool playAnimation = true);
  /// Closes `modal` and those above it.
  static Task<> ForceCloseModalAsync(const Ref<Modal>& modal, bool playAnimation = true);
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

  template <ScreenType Key>
    requires OpensScreen<Key> && std::is_void_v<ArgsOf<Key>>
  static Task<> OpenScreenAsync(bool playAnimation) {
    co_await OpenScreen<Key>(playAnimation);
  }
  template <ScreenType Key>
    requires OpensScreen<Key>
  static Task<> OpenScreenAsync(bool playAnimation, ArgsOf<Key> args) {
    co_await OpenScreen<Key>(playAnimation, std::move(args));
  }
  /// Ends when the screen has entered, with the screen on top by then.
  template <ScreenType Key>
    requires OpensScreen<Key> && std::is_void_v<ArgsOf<Key>>
  static Task<Ref<Screen>> OpenScreen(bool playAnimation) {
    return OpenScreenStarted(Key, playAnimation, {});
  }
  template <ScreenType Key>
    requires OpensScreen<Key>
  static Task<Ref<Screen>> OpenScreen(bool playAnimation, ArgsOf<Key> args) {
    return OpenScreenStarted(Key, playAnimation, ViewStart::With<ArgsOf<Key>>(std::move(args)));
  }
  static Task<> CloseScreenAsync(bool playAnimation);
  template <class T = Screen>
  static T* GetScreen(ScreenType type, std::string_view container = ContainerKey::kScreens) {
    return dynamic_cast<T*>(FindView(NameOf(type), container));
  }

  // Activities.

  template <ActivityType Key>
    requires OpensActivity<Key> && std::is_void_v<ArgsOf<Key>>
  static Task<> OpenActivity(OpenActivityOptions options = {}) {
    return OpenActivityStarted(Key, {}, std::move(options));
  }
  template <ActivityType Key>
    requires OpensActivity<Key>
  static Task<> OpenActivity(ArgsOf<Key> args, OpenActivityOptions options = {}) {
    return OpenActivityStarted(Key, ViewStart::With<ArgsOf<Key>>(std::move(args)), std::move(options));
  }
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
  static Task<> OpenModalStarted(ModalType modalType, ViewStart start, OpenModalOptions options);
  static Task<Ref<Screen>> OpenScreenStarted(ScreenType screenType, bool playAnimation, ViewStart start);
  static Task<> OpenActivityStarted(ActivityType activityType, ViewStart start, OpenActivityOptions options);
  static View* FindView(std::string_view key, std::string_view container);
};

}  // namespace zv
