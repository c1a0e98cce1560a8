/*
 * Both switches go through `RunCovered`, which closes the cover, awaits the change and leaves the
 * cover up on success. Lifting it is then up to the caller's side: the lobby switch does so
 * itself, the level switch does not.
 */
#include "ui/scene/navigation_helper.h"

#include "core/pool/pool_service.h"
#include "engine/base/log.h"
#include "engine/navigation/containers.h"
#include "ui/overlay/transition_ui.h"
#include "ui/scene/scene_loader.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

Task<> OpenMainMenu() { return UIService::OpenScreenAsync<ScreenType::screen_main_menu>(false); }

Task<> EnterLevel() {
  co_await UIService::CloseScreenAsync(false);
  co_await SceneLoader::LoadAdditiveAsync(NavigationHelper::kGamePlayScene, true, 0, false);
}

Task<> LeaveLevel() {
  co_await UIService::CloseAllModalsAsync();
  co_await SceneLoader::UnloadAdditiveAsync(NavigationHelper::kGamePlayScene, false);
  // Sits between unloading the level and opening the menu, so that nothing the menu may take from
  // a pool is released.
  PoolService::ReleaseAllPool();
  co_await OpenMainMenu();
}

Task<> OpenMainMenuIfNothingShows() {
  const bool hasScreen = ViewContainer::Named<ScreenContainer>(ContainerKey::kScreens).Count() > 0;
  // If entering a level closed the screen but failed to load the scene, neither is there and the
  // menu opens.
  if (!hasScreen && !SceneLoader::IsLoaded(NavigationHelper::kGamePlayScene)) co_await OpenMainMenu();
}

/// Covers the screen and runs `change`; when that fails, the player gets a usable screen back before the error goes on.
Task<> RunCovered(Task<> (*change)()) {
  // C++ does not allow `co_await` inside a catch block, so the error is kept and the recovery runs
  // after it.
  std::exception_ptr error;
  try {
    co_await TransitionUI::Instance().CoverAsync();
    co_await change();
    co_return;
  } catch (...) {
    error = std::current_exception();
  }
  try {
    co_await OpenMainMenuIfNothingShows();
  } catch (...) {
    // A second failure is only logged, so the cover still lifts and the caller gets the first
    // error.
    Log::Uncaught(std::current_exception());
  }
  co_await TransitionUI::Instance().RevealAsync();
  std::rethrow_exception(error);
}

}  // namespace

Task<> NavigationHelper::GotoGamePlay() { return RunCovered(&EnterLevel); }

Task<> NavigationHelper::GotoLobby() {
  co_await RunCovered(&LeaveLevel);
  co_await TransitionUI::Instance().RevealAsync();
}

}  // namespace zv
