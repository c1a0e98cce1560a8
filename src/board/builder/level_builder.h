#pragma once

#include <memory>
#include <vector>

#include "board/builder/path_look.h"
#include "board/storage/slot_table.h"
#include "engine/base/math.h"

namespace zv {

class BakedPath;
class HolderSpawner;
class IContainerLike;
class Image;
class LineRenderer;
class Node;
class PassageModel;
class PathVisuals;
class PathWarningOutlineController;
class ZizoVazaBoxController;
class ZizoVazaGarageController;
class ZizoVazaPathController;
class ZizoVazaPathCounterDisplay;
struct FitParams;
struct VarUrizlevelData;

/// Turns a level record into a board, which it never changes the record for, and takes the board apart again. One
/// builder serves every level of a gameplay scene.
class ZizoVazaLevelBuilder {
 public:
  /// The scale of the items on the board.
  static float ItemScale();

  explicit ZizoVazaLevelBuilder(Node& ownerScene, PathLook look = {});
  ~ZizoVazaLevelBuilder();

  /// Holds the extra holders back. The theme and the fitted scale come from the level context.
  void Build(const VarUrizlevelData& data, Vec2 levelOffset, float levelContentMinY);
  /// Builds the extra holders that were held back, once.
  std::vector<Ref<ZizoVazaBoxController>> SpawnDeferredExtraHolders();
  bool HasDeferredExtraHolders() const;
  /// Scales and places the board, and gives its lines their widths. An invalid fit changes nothing.
  void ApplyFit(const FitParams& fit);
  void BindPathBorderBackground(const Image& background);
  /// Pooled objects go back to their pools. Safe when nothing is built.
  void Cleanup();

  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }

  /// Every item is clearable or in a complete container.
  bool IsWinGoalMet() const;
  /// How many colours the build has put into boxes.
  int TotalItemColorCount() const;
  void RemoveActiveItem(const ZizoVazaItemController& item);

  Node& LevelRoot() const { return *_levelRoot; }
  /// These three are null while nothing is built.
  ZizoVazaPathController* PathCtrl() const { return _pathCtrl.Get(); }
  ZizoVazaPathCounterDisplay* PathCounter() const { return _pathCounter.Get(); }
  PathWarningOutlineController* WarningOutline() const;
  /// The road's lines; null, or empty, while nothing is built. There is no border on a theme without one.
  LineRenderer* PathLR() const;
  LineRenderer* PathBorderLR() const;
  const std::vector<Ref<LineRenderer>>& SubLineRenderers() const;
  const std::vector<Ref<ZizoVazaBoxController>>& Boxes() const;
  const std::vector<Ref<ZizoVazaGarageController>>& Garages() const;
  /// The boxes, then the garages.
  std::vector<IContainerLike*> AllContainers() const;
  /// What was built from that entry of the record's `boxes`, or null.
  IContainerLike* ContainerOfRecord(int index) const;
  /// The items on the board, in the order in which they were spawned.
  const ItemList& ActiveItems() const;
  const std::vector<Ref<PassageModel>>& PassageModels() const { return _passageModels; }

  /// The widths of the road and of its surface at scale 1.
  static float BasePathWidth();
  static float BaseSubWidth();

 private:
  /// The root at the origin, unscaled, and bound as the level space that the board is built in.
  void EnsureLevelRoot();
  void ResetLevelRoot();
  void BuildPathController(const VarUrizlevelData& data, const BakedPath& path);
  void BuildPassages(const BakedPath& path);
  void SpawnPathCounter(const VarUrizlevelData& data, Vec2 levelOffset, float levelContentMinY);
  void SetPaused(bool paused);

  PathLook _look;
  Ref<Node> _levelRoot;
  std::unique_ptr<HolderSpawner> _holders;
  Ref<PathVisuals> _pathVisuals;
  Ref<ZizoVazaPathController> _pathCtrl;
  Ref<ZizoVazaPathCounterDisplay> _pathCounter;
  std::vector<Ref<PassageModel>> _passageModels;
};

}  // namespace zv
