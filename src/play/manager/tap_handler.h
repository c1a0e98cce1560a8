#pragma once

namespace zv {

class BoxReleaseOrchestrator;
class IContainerLike;
class LevelReferee;
class UndoHistory;
class ZizoVazaLevelBuilder;

/// Turns a tap on a container into a move: as many of its leading items leave as the path has room for.
class TapHandler {
 public:
  TapHandler(const ZizoVazaLevelBuilder& builder, UndoHistory& undo, LevelReferee& referee)
      : _builder(builder), _undo(undo), _referee(referee) {}

  /// A tap that the path has no room for is answered with a toast; any other refusal leaves no trace.
  void Tap(IContainerLike& container);

 private:
  int CountThatFit(const IContainerLike& container, int releasable) const;
  void RefuseForCapacity(const IContainerLike& container) const;

  const ZizoVazaLevelBuilder& _builder;
  UndoHistory& _undo;
  LevelReferee& _referee;
};

/// Of a box or a garage.
BoxReleaseOrchestrator& ReleaseOrchestratorOf(IContainerLike& container);

}  // namespace zv
