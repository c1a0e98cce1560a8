// Openings of views that must not compile: a key without a view, and arguments that its view does not take. Everything
// here is checked by the compiler.

#include <type_traits>

#include "campaign/hearts/modal_buy_heart.h"
#include "campaign/lose/activity_time_up.h"
#include "events/boat_race/modal_boat_race_banner.h"
#include "lobby/menu/screen_main_menu.h"
#include "lobby/settings/modal_setting.h"
#include "ui/modals/modal_confirm.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

template <ModalType Key, class... Args>
concept CanOpenModal = requires(Args... args) { UIService::OpenModal<Key>(args...); };
template <class Key, class... Args>
concept CanOpenModalBy = requires(Key key, Args... args) { UIService::OpenModal(key, args...); };
template <ActivityType Key, class... Args>
concept CanOpenActivity = requires(Args... args) { UIService::OpenActivity<Key>(args...); };
template <ScreenType Key, class... Args>
concept CanOpenScreen = requires(Args... args) { UIService::OpenScreen<Key>(true, args...); };
template <class Key, ModalType Value>
concept CanName = requires { Key::template Of<Value>(); };

// A key is bound to its view's class, and so to the arguments that the class declares.
static_assert(std::same_as<BoundView<ModalType::modal_buy_heart>, ModalBuyHeart>);
static_assert(std::same_as<ArgsOf<ModalType::modal_buy_heart>, ModalBuyHeartData>);
static_assert(std::is_void_v<ArgsOf<ModalType::modal_setting>>);
static_assert(std::same_as<BoundView<ModalType::modal_confirm_restart>, ModalConfirm>);
// One opened from below its view's folder names the class without its header; registration holds the two together.
static_assert(std::same_as<BoundView<ScreenType::screen_main_menu>, ScreenMainMenu>);
static_assert(std::same_as<ArgsOf<ScreenType::screen_main_menu>, ScreenMainMenu::Args>);

// A view that takes a record opens with that record, with or without options, and with nothing else.
static_assert(CanOpenModal<ModalType::modal_buy_heart, ModalBuyHeartData>);
static_assert(CanOpenModal<ModalType::modal_buy_heart, ModalBuyHeartData, OpenModalOptions>);
static_assert(!CanOpenModal<ModalType::modal_buy_heart>);
static_assert(!CanOpenModal<ModalType::modal_buy_heart, OpenModalOptions>);
static_assert(!CanOpenModal<ModalType::modal_buy_heart, ConfirmData>);
static_assert(!CanOpenModal<ModalType::modal_buy_heart, int>);

// A view that takes nothing is given nothing.
static_assert(CanOpenModal<ModalType::modal_setting>);
static_assert(CanOpenModal<ModalType::modal_setting, OpenModalOptions>);
static_assert(!CanOpenModal<ModalType::modal_setting, ConfirmData>);
static_assert(!CanOpenModal<ModalType::modal_setting, ConfirmData, OpenModalOptions>);

// A key that no view is bound to opens nothing, by itself or as a typed key.
static_assert(!BoundKey<ModalType::modal_feature_unlocked>);
static_assert(!CanOpenModal<ModalType::modal_feature_unlocked>);
static_assert(!CanOpenModal<ModalType::modal_feature_unlocked, OpenModalOptions>);
static_assert(!CanName<ModalKey<>, ModalType::modal_feature_unlocked>);

// A key chosen at run time carries the arguments of its view, and is made only from a key whose view takes them.
static_assert(CanName<ModalKey<Action>, ModalType::modal_boat_race_banner>);
static_assert(!CanName<ModalKey<>, ModalType::modal_boat_race_banner>);
static_assert(!CanName<ModalKey<int>, ModalType::modal_boat_race_banner>);
static_assert(!std::is_constructible_v<ModalKey<Action>, ModalType>);
static_assert(CanOpenModalBy<ModalKey<Action>, Action>);
static_assert(!CanOpenModalBy<ModalKey<Action>>);
static_assert(!CanOpenModalBy<ModalKey<Action>, int>);
static_assert(!CanOpenModalBy<ModalType>);

// Activities and screens are held to the same.
static_assert(CanOpenActivity<ActivityType::activity_time_up, ModalPathFullData>);
static_assert(!CanOpenActivity<ActivityType::activity_time_up>);
static_assert(!CanOpenActivity<ActivityType::activity_time_up, int>);
static_assert(CanOpenScreen<ScreenType::screen_main_menu>);
static_assert(!CanOpenScreen<ScreenType::screen_main_menu, int>);

}  // namespace
}  // namespace zv
