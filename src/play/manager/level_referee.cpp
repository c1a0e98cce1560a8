/*
 * Turns the signals of containers and path into a win, a loss or a win rush. A win or loss is
 * first fixed in a flag, which keeps it from being declared twice, and reaches the campaign
 * through a delayed report that Reset or a newer report cancels. Until then a loss can be taken
 * back. Routing and releases also lead to the rush test, which is held off while RunMove has a
 * move under way.
 */
#include "play/manager/level_referee.h"

#include <fmt/format.h>

#include "board/builder/level_builder.h"
#include "board/config/zizo_vaza_config.h"
#include "campaign/boosters/booster_handler.h"
#include "campaign/level/campaign_service.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "play/containers/box_controller.h"
#include "play/containers/garage_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/manager/item_remover.h"
#include "play/manager/win_rush_state.h"
#include "play/path/path_controller.h"
#include "play/path/path_counter_display.h"
#include "play/path/path_warning_outline_controller.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"

namespace zv {
namespace {

constexpr int kFirstLevelWithWinRush = 3;

CampaignService& Campaign() { return PlayerService::CampaignService(); }

/// The router's forecast covers boxes only.
bool StillNeedsTaps(const Ref<ZizoVazaGarageController>& garage) {
  // Taps are dropped during the rush, so a garage that still needs one must hold it back. A locked
  // garage with items to place counts as such; an unlocked one with nothing releasable does not.
  if (garage->IsComplete() || garage->IsEmpty() || garage->HoldsOnlyClearable()) return false;
  return garage->IsLocked() || garage->CountReleasable() > 0;
}

}  // namespace

// Does not resume a paused board; callers that take back a loss do that themselves.
void LevelReferee::Reset() {
  _gameWon = false;
  _gameLost = false;
  _report.Cancel();
}

void LevelReferee::OnContainerCompletedHandler(IContainerLike& container) {
  if (const auto* box = dynamic_cast<ZizoVazaBoxController*>(&container); box && box->HoldsOnlyClearable()) {
    _remover.ShatterItems(box->Items());
  }
  Log::Info("[ZizoVaza] Box complete!");
  CheckWinCondition();
}

void LevelReferee::CheckWinCondition() {
  // A board that is being left plays on behind the cover, and must not win for the level that follows it.
  if (_gameWon || !Campaign().IsPlaying() || !_builder.PathCtrl() || !_builder.IsWinGoalMet()) return;
  // Set before the shattering, which can complete boxes and routes the path: a nested call then
  // returns at the guard.
  _gameWon = true;

  ItemList clearable = _builder.ActiveItems();
  std::erase_if(clearable, [](const ItemRef& item) { return !item || !item->IsClearable(); });
  if (!clearable.empty()) _remover.ShatterItems(std::move(clearable));

  OnWin.Emit();
  WorldMessenger::Pub(BlockUIMessage{.IsBlock = true});
  ReportWin(_report.Restart()).Forget();
}

Task<> LevelReferee::ReportWin(CancelToken discarded) {
  co_await Delay(kReportDelaySeconds, discarded);
  Campaign().WinLevel();
}

void LevelReferee::OnGameLost() {
  // A path full of clearable cars is no loss while the last box is showing its completion.
  if (_gameLost || !Campaign().IsPlaying() || _builder.IsWinGoalMet()) return;
  _gameLost = true;
  _builder.Pause();

  const ZizoVazaPathController& path = *_builder.PathCtrl();
  for (const ItemRef& item : _builder.ActiveItems()) {
    if (item->IsOnPath() || item->State() == ItemState::Entering || path.IsInFlightOut(*item)) item->PlayIdle();
  }
  Log::Info("[ZizoVaza] *** GAME OVER — path overloaded! ***");
  AudioUtils::PlaySound(SoundEffectName::ingame_animal_stuck).Forget();
  ReportLoss(_report.Restart()).Forget();
}

Task<> LevelReferee::ReportLoss(CancelToken discarded) {
  if (ZizoVazaPathCounterDisplay* counter = _builder.PathCounter()) co_await counter->PlayBounceLose();
  co_await Delay(kReportDelaySeconds, discarded);
  // A magnet at work may still free the path, so the loss waits for it to finish.
  co_await WaitUntil([] { return !ZizoVazaGamePlayManager::IsBoosterActive; }, discarded);
  if (Campaign().IsPlaying()) Campaign().LoseLevel();
}

void LevelReferee::CancelLossIfFreed(std::string_view logLine) {
  if (!_gameLost || _gameWon) return;
  ZizoVazaPathController& path = *_builder.PathCtrl();
  // Stuck means full and deadlocked at once: with a capacity of 20, a path with 19 occupied slots
  // counts as freed, and so does one with 20 that is not deadlocked.
  if (path.OccupiedCount() >= path.Capacity() && path.IsDeadlocked()) return;
  Log::Info(std::string(logLine));
  Reset();
  _builder.Resume();
}

void LevelReferee::OnPostRelease(IContainerLike& /*container*/) { CheckWinRushCondition(false); }

void LevelReferee::OnRoutingComplete() {
  CheckWinRushCondition(true);
  CheckWarningOutline();
}

void LevelReferee::RunMove(const Action& move, std::optional<bool> requireItemsOnPath) {
  {
    _isInMove = true;
    const ScopeExit endMove([this] { _isInMove = false; });
    move();
  }
  // Asks whether a value was given, not what it is: `false` still runs the test, with an empty
  // path allowed. It stands outside the block because the test returns at once while `_isInMove`
  // is set.
  if (requireItemsOnPath) CheckWinRushCondition(*requireItemsOnPath);
}

void LevelReferee::CheckWinRushCondition(bool requireItemsOnPath) {
  if (ZizoVazaWinRushState::IsActive || _gameWon || _gameLost || _isInMove) return;
  const int levelId = Campaign().GetCurrentLevelId();
  ZizoVazaPathController* path = _builder.PathCtrl();
  if (levelId < kFirstLevelWithWinRush || !path || (requireItemsOnPath && path->ItemCount() == 0)) return;
  if (std::ranges::any_of(_builder.Garages(), StillNeedsTaps) || !path->WillWinAfterRouting()) return;

  Log::Info(fmt::format("[WinRush] ✅ ACTIVATED! ItemCount={}, levelId={}", path->ItemCount(), levelId));
  ZizoVazaWinRushState::Activate(ConfigService::Get<ZizoVazaConfig>().car.winRushSpeedMultiplier);
  BoosterHandler::IsUndoBlocked = true;
}

void LevelReferee::CheckWarningOutline() const {
  PathWarningOutlineController* outline = _builder.WarningOutline();
  const ZizoVazaPathController* path = _builder.PathCtrl();
  if (!outline || !path) return;
  // With a threshold of 5 and a capacity of 20, 15 occupied slots leave 5 and light the warning;
  // 14 leave 6 and stop it.
  if (path->Capacity() - path->OccupiedCount() > ConfigService::Get<ZizoVazaConfig>().level.warningSlotThreshold) {
    outline->StopWarning();
  } else {
    outline->TriggerWarning();
  }
}

}  // namespace zv
