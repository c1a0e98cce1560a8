/*
 * Takes a level from load request to teardown and leaves the play in between to a crew of helpers.
 * A load covers the screen, tears down the old board, reads the record, builds and frames the new
 * board, connects its containers and path to the referee, starts the campaign's level and reveals
 * it. Taps pass through one gate to the shuffle or the tap handler; undo and revives arrive as
 * messages, other boosters as direct calls. The static hooks and the level context are shared
 * state, filled on start and on build.
 */
#include "play/manager/game_play_manager.h"

#include <fmt/format.h>

#include "board/builder/level_builder.h"
#include "board/config/zizo_vaza_config.h"
#include "board/level/level_loader.h"
#include "campaign/boosters/booster_messages.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/level/campaign_service.h"
#include "campaign/screen/activity_warning_level_difficulty.h"
#include "campaign/tutorial/tutorial_service.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/sorting_layers.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/scope_exit.h"
#include "engine/ui/image.h"
#include "play/containers/extra_box_controller.h"
#include "play/effects/win_effect.h"
#include "play/input/input_manager.h"
#include "play/manager/board_framer.h"
#include "play/manager/item_remover.h"
#include "play/manager/level_referee.h"
#include "play/manager/remove_item_booster.h"
#include "play/manager/tap_handler.h"
#include "play/manager/undo_history.h"
#include "play/manager/win_rush_state.h"
#include "play/path/path_controller.h"
#include "play/release/box_release_orchestrator.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"
#include "ui/overlay/transition_ui.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kDifficultyWarningSeconds = 2.168f;

const Owned<Ref<ZizoVazaGamePlayManager>> s_current;

CampaignService& Campaign() { return PlayerService::CampaignService(); }

Task<> ShowWarninglevel(DifficultyType difficulty) {
  AudioUtils::PlaySound(SoundEffectName::ui_hardlevel_alert).Forget();
  co_await UIService::OpenActivity<ActivityType::activity_warningleveldifficulty>(difficulty);
  co_await Delay(kDifficultyWarningSeconds);
  co_await UIService::CloseActivity(ActivityType::activity_warningleveldifficulty);
}

}  // namespace

// Members are built in the order of declaration, and several keep references to earlier ones: the
// remover to the undo history, the referee to the remover, the magnet to both remover and referee.
// Keep users below what they use, so that they are also destroyed first.
struct ZizoVazaGamePlayManager::Crew {
  Crew(Node& scene, const GamePlaySettings& settings)
      : loader(settings.levelSource, settings.jsonSourceFolder),
        builder(scene, settings.path),
        framer(builder, *settings.levelDisplayField, settings.maxScale),
        magnet(builder, remover, referee, settings.magnetEffect) {}

  ZizoVazaLevelLoader loader;
  ZizoVazaLevelBuilder builder;
  BoardFramer framer;
  UndoHistory undo;
  ItemRemover remover{builder, undo};
  LevelReferee referee{builder, remover};
  TapHandler taps{builder, undo, referee};
  RemoveItemBooster magnet;
};

ZizoVazaGamePlayManager* ZizoVazaGamePlayManager::Current() { return s_current->Get(); }

void ZizoVazaGamePlayManager::GrantCapacityBoostForLevel(int amount, int levelId) {
  ZizoVazaLevelLoader::GrantCapacityBoost(amount, levelId);
}

ZizoVazaGamePlayManager::ZizoVazaGamePlayManager(GamePlaySettings settings) : _settings(std::move(settings)) {}

// Defined here, where Crew is a complete type; in the header the unique_ptr could not delete it.
ZizoVazaGamePlayManager::~ZizoVazaGamePlayManager() = default;

const ZizoVazaLevelBuilder& ZizoVazaGamePlayManager::Builder() const { return _crew->builder; }

const std::vector<Ref<ZizoVazaBoxController>>& ZizoVazaGamePlayManager::GetGameplayBoxes() const {
  return Builder().Boxes();
}

ZizoVazaPathCounterDisplay* ZizoVazaGamePlayManager::PathCounter() const { return Builder().PathCounter(); }

// Life cycle.

void ZizoVazaGamePlayManager::OnCreate() {
  s_current = *this;
  _crew = std::make_unique<Crew>(*GetNode().Parent(), _settings);
  _crew->referee.OnWin.Connect(_settings.wineffect.Get(), &WinEffect::Play);
}

Task<> ZizoVazaGamePlayManager::InitializeAsync(std::function<Task<>()> hideLoadingTask) {
  _hideLoadingTask = std::move(hideLoadingTask);
  return {};
}

void ZizoVazaGamePlayManager::OnStart() {
  // The subscriptions come before the campaign is asked for the level, so a request sent during
  // that call finds its handler.
  WorldMessenger::Sub(this, &ZizoVazaGamePlayManager::OnLoadLevel).AddTo(_subscriptions);
  WorldMessenger::Sub(this, &ZizoVazaGamePlayManager::OnRevive).AddTo(_subscriptions);
  WorldMessenger::Sub(this, &ZizoVazaGamePlayManager::OnStateChanged).AddTo(_subscriptions);
  WorldMessenger::Sub(this, &ZizoVazaGamePlayManager::OnUseBooster).AddTo(_subscriptions);

  CheckUndoSlotAvailable = [this] { return _crew->undo.CanExecuteUndo(); };
  RemoveItemFromUndo = [this](ZizoVazaItemController& item) { _crew->undo.RemoveItem(item); };
  CheckRemoveItemBoosterAvailable = [this] { return _crew->magnet.CanExecute(); };

  Campaign().LoadLevel(Campaign().GetCurrentLevelId());
  AudioUtils::PlayMusic(SoundEffectName::bgm_gameplay).Forget();
}

void ZizoVazaGamePlayManager::OnUpdate() {
  if (Campaign().IsPlaying()) Campaign().UpdatePlayTime(Time::Delta());
  if (Builder().PathCtrl()) _crew->framer.Update(Time::Delta());
}

void ZizoVazaGamePlayManager::OnDisable() { PubSubExtension::UnsubscribeAll(_subscriptions); }

/// The board goes down with the scene; only what is shared with later levels needs putting right.
void ZizoVazaGamePlayManager::OnDestroy() {
  // Discards a win or loss report still waiting out its delay, which could otherwise reach the
  // campaign after the scene.
  _crew->referee.Reset();
  _crew->undo.Clear();
  ZizoVazaWinRushState::Reset();
  IsBoosterActive = false;
  InputManager::EndFocus();
  // The guide lives on above the scenes, and would stay over the lobby.
  if (InputManager::ActiveContext == TouchContext::BoosterShuffle) {
    UIService::CloseActivity(ActivityType::activity_booster_guide).Forget();
  }
  // Set after the test above, which tells from the old value whether the guide is open.
  InputManager::ActiveContext = TouchContext::Normal;
  CheckUndoSlotAvailable = nullptr;
  RemoveItemFromUndo = nullptr;
  CheckRemoveItemBoosterAvailable = nullptr;
  PlayerService::TutorialService().AbandonRunningTutorials();
  Campaign().HandleOnQuitGameplay();
}

void ZizoVazaGamePlayManager::OnStateChanged(const StateChangeMessage& message) {
  if (message.NewState == GameState::Lose && message.PreviousState != GameState::Lose) _crew->builder.Pause();
}

// Loading.

Task<> ZizoVazaGamePlayManager::OnLoadLevel(StartLoadLevelMessage message) {
  if (!co_await LoadLevelAsync(message.Level)) co_return;
  // Taken after the load, whose teardown fires `_levelLife`: a token from before would already be
  // cancelled. This one ends with the scene or the next teardown.
  const CancelToken levelLeft = DestroyToken().Or(_levelLife.Token());
  co_await NextFrame(levelLeft);
  // The warning takes no token and runs its full time even if the level is left meanwhile, hence
  // the test after it.
  if (_levelData->difficulty != DifficultyType::normal) co_await ShowWarninglevel(_levelData->difficulty);
  if (!levelLeft.IsCancelled()) Campaign().CheckShowNewBlockIntros(Campaign().CurrentLevelIgnoreGap());
}

Task<bool> ZizoVazaGamePlayManager::LoadLevelAsync(int levelId) {
  // The exchange sets the flag and gives its old value, so a request during a load gets false at
  // once and leaves the board alone.
  if (std::exchange(_isLoadingLevel, true)) co_return false;
  // Declared after the guard, so a refused request does not clear the flag of the running load.
  // Exceptions below clear it too.
  const ScopeExit endLoad([this] { _isLoadingLevel = false; });
  co_await NextFrame(DestroyToken());

  InputManager::IsBlocked = true;
  _settings.wineffect->Hide();
  bool isOnBoard = co_await TryPutLevelOnBoard(levelId);
  // Whatever goes wrong on the way, the player must not be left in front of a cover.
  try {
    // Moved out of the member so that it runs once: the first load finds it set, the next finds it
    // empty. It runs for a failed board too, while the reveal needs a built one.
    if (const auto hideLoading = std::exchange(_hideLoadingTask, {})) co_await hideLoading();
    if (isOnBoard) co_await TransitionUI::Instance().RevealAsync();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[ZizoVaza] Level {} cannot be revealed: {}", levelId, error.what()));
    isOnBoard = false;
  }
  if (isOnBoard) co_return true;
  Log::Error(fmt::format("[ZizoVaza] Load level {} thất bại — quay về lobby.", levelId));
  NavigationHelper::GotoLobby().Forget();
  co_return false;
}

// A missing record or a standard exception gives false, so the caller can still lift the loading
// screen. A failed read leaves no old board to return to.
Task<bool> ZizoVazaGamePlayManager::TryPutLevelOnBoard(int levelId) {
  try {
    // The app's loading screen hides the first load of a visit.
    co_await TransitionUI::Instance().CoverAsync(static_cast<bool>(_hideLoadingTask));
    // Tested after each wait, since the scene may have been destroyed in the meantime.
    DestroyToken().ThrowIfCancelled();
    TeardownCurrentLevel();
    const LevelRecordPtr level = co_await _crew->loader.LoadAsync(levelId);
    DestroyToken().ThrowIfCancelled();
    if (!level) co_return false;

    _levelData = level;
    BuildLevel();
    InputManager::IsBlocked = false;
    Campaign().StartLevel(Builder().TotalItemColorCount(), _levelData->version);
    co_return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[ZizoVaza] Level {} cannot be built: {}", levelId, error.what()));
    co_return false;
  }
}

void ZizoVazaGamePlayManager::BuildLevel() {
  levelContext->themeref = Campaign().CurrentTheme();
  _settings.background->SetSprite(levelContext->themeref.background);

  BoardFramer& framer = _crew->framer;
  // Measured from the record, as there is no board yet: Build needs the scale and offsets, and Fit
  // follows once the board stands.
  framer.Measure(*_levelData);
  levelContext->levelscale = framer.Scale();
  _crew->builder.Build(*_levelData, framer.Fitter().LevelOffset(), framer.Fitter().LevelContentMinY());
  framer.Fit();
  _crew->builder.BindPathBorderBackground(*_settings.background);

  SubscribeContainers(Builder().AllContainers());
  if (ZizoVazaPathController* path = Builder().PathCtrl()) {
    path->OnLose.Connect(&_crew->referee, &LevelReferee::OnGameLost);
    path->OnRoutingComplete.Connect(&_crew->referee, &LevelReferee::OnRoutingComplete);
  }
  FillLevelContext();

  const Rect& bounds = framer.Fitter().WorldBounds();
  Log::Info(fmt::format("[ZizoVaza] Level built — size {:.2f}×{:.2f} center ({:.2f}, {:.2f})", bounds.Width(),
                        bounds.Height(), bounds.Center().x, bounds.Center().y));
}

void ZizoVazaGamePlayManager::SubscribeContainers(const std::vector<IContainerLike*>& containers) {
  for (IContainerLike* container : containers) {
    SubscribeContainer(*container);
    // Extra holders that a revive brings are left out: their releases never start the rush.
    container->OnPostRelease.Connect(&_crew->referee, &LevelReferee::OnPostRelease);
  }
}

void ZizoVazaGamePlayManager::UnsubscribeContainers(const std::vector<IContainerLike*>& containers) {
  for (IContainerLike* container : containers) {
    container->OnComplete.Disconnect(&_crew->referee);
    container->OnTapped.Disconnect(this);
    container->OnPostRelease.Disconnect(&_crew->referee);
  }
}

// Serves the first build and the extra holders of a revive. It must follow Build, because the
// release orchestrator receives the path here.
void ZizoVazaGamePlayManager::SubscribeContainer(IContainerLike& container) {
  container.OnComplete.Connect(&_crew->referee, &LevelReferee::OnContainerCompletedHandler);
  container.OnTapped.Connect(this, &ZizoVazaGamePlayManager::TapContainer);
  ReleaseOrchestratorOf(container).Init(Builder().PathCtrl());
}

void ZizoVazaGamePlayManager::FillLevelContext() {
  const LevelData& layout = ConfigService::Get<ZizoVazaConfig>().level;
  levelContext->boxscale = layout.EffectiveBoxScale();
  levelContext->itemscale = ZizoVazaLevelBuilder::ItemScale();
  levelContext->zizoVazaPathController = Ref(Builder().PathCtrl());
  levelContext->IsHaveExtraBox = _levelData->HasExtraHolder();
  // A collider 3 wide at a box scale of 0.8 gives 3 * 0.8 / 2 = 1.2.
  levelContext->BoxWitdh = layout.boxColliderSize.x * levelContext->boxscale / 2;
}

// What works on the board stops before the board goes: the magnet, the waiting report, and shuffle
// mode, whose exit still walks the boxes to reset their layers. This also runs ahead of the first
// build, with nothing to remove.
void ZizoVazaGamePlayManager::TeardownCurrentLevel() {
  _levelLife.Cancel();
  _crew->magnet.Cancel();
  _crew->referee.Reset();
  if (InputManager::ActiveContext == TouchContext::BoosterShuffle) ExitShuffleMode();
  UnsubscribeContainers(Builder().AllContainers());
  _crew->builder.Cleanup();
  _crew->undo.Clear();
  ZizoVazaWinRushState::Reset();
}

// Taps and boosters.

void ZizoVazaGamePlayManager::TapContainer(IContainerLike& container, TouchContext context) {
  // A tap during the win rush or the magnet's work is dropped, not kept for later. The rush relies
  // on this, as it starts when no more taps are needed.
  if (ZizoVazaWinRushState::IsActive || IsBoosterActive) return;
  if (context == TouchContext::BoosterShuffle) {
    TapToShuffle(container);
  } else {
    _crew->taps.Tap(container);
  }
}

void ZizoVazaGamePlayManager::TapToShuffle(IContainerLike& container) {
  auto* box = dynamic_cast<ZizoVazaBoxController*>(&container);
  // These tests come before Use, so no booster is spent on a container that cannot be shuffled. A
  // garage fails the cast and is refused as well.
  if (!box || box->IsEmpty() || box->IsComplete() || box->HasItemEntering() || !box->CanShuffle()) return;
  if (!PlayerService::BoosterService().Use(BoosterType::SHUFFLE, "")) return;
  Campaign().SetHasPlayerActedThisLevel(true);
  VibrationHelper::Vibrate(VibrationType::MEDIUM);
  ExitShuffleMode();
  box->Shuffle();
}

void ZizoVazaGamePlayManager::ChangeLayerBoxShuffle() {
  for (const auto& box : GetGameplayBoxes()) {
    // Boxes that cannot be shuffled go back to the default layer, so a repeated call corrects
    // those whose state has changed.
    box->SetAllRenderersLayer(box->CanShuffle() ? SortingLayers::kUi : SortingLayers::kDefault);
  }
}

void ZizoVazaGamePlayManager::ResetLayerBoxShuffle() {
  for (const auto& box : GetGameplayBoxes()) box->SetAllRenderersLayer(SortingLayers::kDefault);
}

void ZizoVazaGamePlayManager::ExitShuffleMode() {
  InputManager::EndFocus();
  InputManager::ActiveContext = TouchContext::Normal;
  ResetLayerBoxShuffle();
  _settings.blackCover->SetActive(false);
  UIService::CloseActivity(ActivityType::activity_booster_guide).Forget();
}

void ZizoVazaGamePlayManager::OnUseBooster(const UseBoosterMessage& message) {
  if (!Campaign().IsPlaying() || message.BoosterType != BoosterType::UNDO) return;
  Campaign().SetHasPlayerActedThisLevel(true);
  // Run as a move, so the rush test waits until the undo is through; `true` then asks for an item
  // on the path.
  _crew->referee.RunMove([this] { _crew->undo.ExecuteUndo(Builder().PathCtrl()); }, true);
  // A loss reaches the campaign after a delay, and an undo used in that time can still take it
  // back.
  _crew->referee.CancelLossIfFreed("[ZizoVaza.Undo] Undo fixed the deadlock! Cancelling Game Over.");
}

void ZizoVazaGamePlayManager::AddCapacity(int amount) {
  Campaign().SetHasPlayerActedThisLevel(true);
  if (ZizoVazaPathController* path = Builder().PathCtrl()) path->AddCapacity(amount);
}

void ZizoVazaGamePlayManager::ExecuteRemoveItemBooster(Node& anchor) {
  if (IsBoosterActive || !Builder().PathCtrl()) return;
  Campaign().SetHasPlayerActedThisLevel(true);
  // The name before `::` is looked up as a namespace or type, so the parameter `anchor` does not
  // hide `anchor::kBottom`. The point lies on the field's bottom edge at depth 0.
  _crew->magnet.Execute(anchor, Vec3(_settings.levelDisplayField->WorldRect().At(anchor::kBottom), 0));
}

// Revives.

void ZizoVazaGamePlayManager::OnRevive(const ReviveMessage& message) {
  ZizoVazaPathController* path = Builder().PathCtrl();
  if (!path) return;
  // Clears the loss before the board changes: while it stands, the referee ignores a new overload
  // and refuses the win rush.
  _crew->referee.Reset();
  if (message.Type == ReviveType::AddCapacity) path->AddCapacity(message.AddCapacityAmount);
  if (message.Type == ReviveType::SpawnExtraHolder) SpawnExtraHolders();
  // Resumed last, so that items move again with the added room already there.
  _crew->builder.Resume();
}

// Relies on OnRevive having tested the path, which is dereferenced here without a check.
void ZizoVazaGamePlayManager::SpawnExtraHolders() {
  const auto boxes = _crew->builder.SpawnDeferredExtraHolders();
  if (boxes.empty()) return Log::Info("[ZizoVaza] No deferred ExtraHolder boxes to spawn.");
  for (const auto& box : boxes) {
    SubscribeContainer(*box);
    Builder().PathCtrl()->RegisterBox(box.Get());
    if (auto* extraBox = box.As<ExtraBoxController>()) extraBox->PlaySpawnPopScale();
  }
  _crew->framer.MakeRoomForExtraHolders();
  Log::Info(fmt::format("[ZizoVaza] Spawned {} ExtraHolder box(es).", boxes.size()));
}

}  // namespace zv
