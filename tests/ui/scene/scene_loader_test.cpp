/*
 * Tests loading scenes one on top of another or one after another, and the trips between menu and
 * level built on that. The fixture registers a tiny level under the real level's key, with a
 * component that keeps the function for ending the loading phase. Delays and failures set on the
 * asset store imitate slow or broken content. Results are read from the scene tree, the loading
 * screen, the cover, the screen count and the log.
 */
#include "ui/scene/scene_loader.h"

#include "core/log/log_helper.h"
#include "core/pool/pool_service.h"
#include "core/scene/scene_initializer.h"
#include "core/scene/sorting_layers.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"
#include "engine/navigation/containers.h"
#include "lobby/menu/screen_main_menu.h"
#include "support/engine_test.h"
#include "ui/overlay/loading_screen.h"
#include "ui/overlay/transition_ui.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/ui_controller.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr const char* kLevel = NavigationHelper::kGamePlayScene;

// Keeps the function it is given instead of calling it, so the loading phase stays open until a
// test ends it. Its own task is complete at once and holds up nothing.
struct Initializer : Component, ISceneInitializer {
  Task<> InitializeAsync(std::function<Task<>()> hideLoadingTask) override {
    hideLoading = std::move(hideLoadingTask);
    return {};
  }

  std::function<Task<>()> hideLoading;
};

class SceneLoaderTest : public EngineTest {
 protected:
  SceneLoaderTest() {
    SortingLayers::Define();
    // The component sits two levels below the scene's root, so the loader has to search the whole
    // tree for it.
    AddScene(kLevel, [](Node& scene) { scene.AddChild("manager").AddChild("inner").Add<Initializer>(); });
    // Tests change these settings through static calls, so both are put back to a working store
    // before each test.
    AssetStore::SetFailing(kLevel, false);
    AssetStore::SetDelay(kLevel, 0);
    engine.LoadScene("Lobby", [](Node& scene) { scene.AddChild("UI").Add<UIController>(); }, true);
  }

  // The last argument is false here. With true, as in the first test, the loading screen stays up
  // after the load until the scene itself hides it.
  static Task<> LoadLevel() { return SceneLoader::LoadAdditiveAsync(kLevel, true, 0, false); }
  std::vector<Initializer*> Levels() { return engine.Root().GetAllInChildren<Initializer>(); }
};

TEST_F(SceneLoaderTest, TheSceneEndsItsOwnLoadingPhase) {
  AssetStore::SetDelay(kLevel, 10);
  const Task<> load = SceneLoader::LoadAdditiveAsync(kLevel, true, 0, true);
  while (!load.IsDone() && LoadingScreen::Instance().Progress() < 0.4f) Step();
  // The loop stops at the first progress of at least 0.4, which has to be exactly 0.45.
  EXPECT_FLOAT_EQ(LoadingScreen::Instance().Progress(), 0.45f);
  Await(load);
  EXPECT_EQ(engine.ActiveScene().Name(), kLevel);
  EXPECT_TRUE(SceneLoader::IsManagingScene());
  // The load is over and the level is active, yet nothing has called hideLoading so far.
  EXPECT_TRUE(LoadingScreen::Instance().IsShowing());

  Await(Levels().at(0)->hideLoading());
  EXPECT_FALSE(SceneLoader::IsManagingScene());
  EXPECT_FALSE(LoadingScreen::Instance().IsShowing());
}

TEST_F(SceneLoaderTest, AKeyThatIsLoadingOrLoadedIsRefused) {
  LogHelper::ShowLog = true;
  // The counter is compared with its value from before, since loads by earlier tests may be in it.
  const int loads = AssetStore::LoadCount(kLevel);
  AssetStore::SetDelay(kLevel, 5);
  const Task<> first = LoadLevel();
  // Refused while the first load is still running; the call after the await is refused because the
  // scene is there. That makes two log lines and one real load for three calls.
  EXPECT_TRUE(LoadLevel().IsDone());
  Await(first);
  Await(LoadLevel());
  LogHelper::ShowLog = false;
  EXPECT_EQ(Levels().size(), 1u);
  EXPECT_EQ(log.Count(std::string("[SceneLoader] Scene already loaded additively: ") + kLevel), 2);
  EXPECT_EQ(AssetStore::LoadCount(kLevel), loads + 1);
}

TEST_F(SceneLoaderTest, AFailedLoadReachesTheCallerAndCanBeTriedAgain) {
  // The screen is shown beforehand, so that the failure has something to hide.
  LoadingScreen::Instance().SetVisibleImmediate(true);
  AssetStore::SetFailing(kLevel, true);
  EXPECT_THROW(Await(LoadLevel()), SceneLoadError);
  EXPECT_EQ(log.Count("[SceneLoader] Failed to load scene. Status: Failed"), 1);
  EXPECT_FALSE(SceneLoader::IsManagingScene());
  EXPECT_FALSE(LoadingScreen::Instance().IsShowing());

  AssetStore::SetFailing(kLevel, false);
  // The failed key must not stay marked as loading, or this call would be refused like a
  // duplicate.
  Await(LoadLevel());
  EXPECT_EQ(Levels().size(), 1u);
}

TEST_F(SceneLoaderTest, ASingleSceneGoesOnlyOnceTheNextIsThere) {
  bool firstWasThere = false;
  AddScene("one", [](Node&) {});
  // This builder runs while the second scene is being made, and so records whether the first was
  // still in the tree at that moment.
  AddScene("two", [&](Node&) { firstWasThere = engine.Root().Find("one"); });
  Await(SceneLoader::LoadAsync("one"));
  Await(SceneLoader::LoadAsync("two"));
  EXPECT_TRUE(firstWasThere);
  EXPECT_EQ(engine.Root().Find("one"), nullptr);
  EXPECT_FALSE(LoadingScreen::Instance().IsShowing());
}

// Starts each test with the menu open, so a screen count of 1 means that the menu is there.
class NavigationHelperTest : public SceneLoaderTest {
 protected:
  NavigationHelperTest() {
    AddTemplate<Screen>("screen_main_menu");
    AddTemplate<Modal>("modal");
    Await(UIService::OpenScreenAsync<ScreenType::screen_main_menu>(false));
  }

  static int ScreenCount() { return ViewContainer::Named<ScreenContainer>(ContainerKey::kScreens).Count(); }
};

TEST_F(NavigationHelperTest, ARoundTripLeavesNothingBehind) {
  AddTemplate("piece", [](Node&) {});
  Await(NavigationHelper::GotoGamePlay());
  // The trip ends with the cover still closed over the loaded level.
  EXPECT_TRUE(TransitionUI::Instance().IsCovered());
  EXPECT_EQ(ScreenCount(), 0);

  // One open modal, one object resting in the pool and one in use are what a level may leave
  // behind. The references turn false once their nodes are destroyed, which shows that the way
  // back clears all three.
  const Ref<Modal> modal = Await(ViewContainer::Named<ModalContainer>(ContainerKey::kModals).Push("modal"));
  const Ref<Node> idle(PoolService::Spawn("piece")), used(PoolService::Spawn("piece"));
  PoolService::Despawn("piece", idle);
  Await(NavigationHelper::GotoLobby());
  EXPECT_FALSE(modal || idle || used);
  EXPECT_TRUE(Levels().empty());
  EXPECT_EQ(ScreenCount(), 1);
  EXPECT_FALSE(TransitionUI::Instance().IsTransitioning());
}

TEST_F(NavigationHelperTest, ALevelThatFailsToLoadOrToBuildGivesTheMenuBack) {
  AddScene(kLevel, [](Node&) { throw std::runtime_error("boom"); });
  // In the first pass the store refuses the scene; in the second it delivers it and the builder
  // throws. Callers see the same SceneLoadError for both.
  for (const bool storeFails : {true, false}) {
    AssetStore::SetFailing(kLevel, storeFails);
    EXPECT_THROW(Await(NavigationHelper::GotoGamePlay()), SceneLoadError);
    EXPECT_EQ(ScreenCount(), 1);
    // Nothing half-built may stay in the tree.
    EXPECT_EQ(engine.Root().Find(kLevel), nullptr);
    EXPECT_FALSE(TransitionUI::Instance().IsTransitioning());
  }
}

TEST_F(NavigationHelperTest, AFailedReturnLiftsTheCoverAndTriesTheMenuAgain) {
  Await(NavigationHelper::GotoGamePlay());
  // The flag lives in the lambda, hence mutable. The exchange gives true on the first build, which
  // throws, and false from then on, so the second attempt makes the menu although the first error
  // still reaches the caller.
  AddTemplate("screen_main_menu", [fails = true](Node& node) mutable {
    if (std::exchange(fails, false)) throw std::runtime_error("boom");
    node.Add<Screen>();
  });
  EXPECT_THROW(Await(NavigationHelper::GotoLobby()), std::runtime_error);
  EXPECT_EQ(ScreenCount(), 1);
  EXPECT_FALSE(TransitionUI::Instance().IsTransitioning());
}

}  // namespace
}  // namespace zv
