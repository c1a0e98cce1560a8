#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/task/cancel.h"
#include "engine/task/task.h"

namespace zv {

class IContainerLike;
class ItemRemover;
class ZizoVazaLevelBuilder;

/// Decides when a level is won or lost, and tells the campaign a second later. It also starts the win rush and lights
/// the path's warning.
class LevelReferee final : public Tracked {
 public:
  static constexpr float kReportDelaySeconds = 1;

  LevelReferee(ZizoVazaLevelBuilder& builder, ItemRemover& remover) : _builder(builder), _remover(remover) {}

  /// Neither won nor lost; a report that is waiting is discarded.
  void Reset();
  bool IsLost() const { return _gameLost; }

  void OnContainerCompletedHandler(IContainerLike& container);
  void OnRoutingComplete();
  /// A release took items out of a container: the rush may start without a car on the path (a garage emptied by the
  /// magnet). During a tap's own release it waits for the move to end.
  void OnPostRelease(IContainerLike& container);
  void OnGameLost();
  void CheckWinCondition();
  /// Takes a loss back and lets the board move again, if the path is no longer stuck.
  void CancelLossIfFreed(std::string_view logLine);

  /// Runs a move that has cars in no place for a moment, and tests for the win rush only once it is through; without
  /// `requireItemsOnPath` it does not test.
  void RunMove(const Action& move, std::optional<bool> requireItemsOnPath);

  Signal<> OnWin;

 private:
  Task<> ReportWin(CancelToken discarded);
  Task<> ReportLoss(CancelToken discarded);
  void CheckWinRushCondition(bool requireItemsOnPath);
  void CheckWarningOutline() const;

  ZizoVazaLevelBuilder& _builder;
  ItemRemover& _remover;
  bool _gameWon = false;
  bool _gameLost = false;
  bool _isInMove = false;
  /// One report waits at a time, so a win replaces a loss.
  CancelSource _report;
};

}  // namespace zv
