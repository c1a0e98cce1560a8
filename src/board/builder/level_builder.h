#pragma once

#include <memory>
#include <vector>

#include "board/builder/path_look.h"
#include "board/storage/slot_table.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/task/task.h"

namespace zv {

class BakedPath;
class DotPath;
class HolderSpawner;
class IContainerLike;
class Image;
class LineRenderer;
class Node;
class PassageModel;
class PathWarningOutlineController;
class ZizoVazaBoxController;
class ZizoVazaGarageController;
class ZizoVazaPathController;
class ZizoVazaPathCounterDisplay;
struct FitParams;
struct Sprite;
struct Template;
struct ThemeRef;
struct VarUrizlevelData;

/// How a line of the road is painted: a texture repeated along it, or plain grey without one.
struct LineMaterial {
  const Sprite* mainTexture = nullptr;
  /// x: how often the texture repeats along the whole line.
  Vec2 mainTextureScale{1, 1};
  Color color = kWhite;
};

/// Turns a level record into a board, which it never changes the record for, and takes the board apart again. One
/// builder serves every level of a gameplay scene.
class ZizoVazaLevelBuilder {
 public:
  static constexpr const char* TunnelAddressableKey = "tunel";
  /// Over the cars and all that they wear.
  static constexpr int kTunnelSortingOrder = 60;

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
  /// Lets the screen's background show through the road's border. Does nothing without a border or a picture.
  void BindPathBorderBackground(const Image& background);
  /// Pooled objects go back to their pools. Safe when nothing is built.
  void Cleanup();

  /// The road, on a new node "PathVisual" under the level root, in the theme of the level context: its lines follow
  /// the smoothed `path`, and its dots the straight stretches of `rawPath`.
  void BuildPathVisual(const BakedPath& path, const BakedPath& rawPath);
  /// A copy of `source` that repeats once every tile length of the scene's road along a line of `lineLength`; without
  /// a source, untextured grey.
  LineMaterial MakeLineMaterial(const Sprite* source, float lineLength) const;
  /// Returns the dots to their pool.
  void ClearDotsPath();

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
  /// Null also for a path of fewer than two points.
  PathWarningOutlineController* WarningOutline() const { return _warningOutline.Get(); }
  /// The road's lines; null, or empty, while nothing is built. There is no border on a theme without one, and no
  /// surface on a path of fewer than two points.
  LineRenderer* PathLR() const { return _pathLR.Get(); }
  LineRenderer* PathBorderLR() const { return _pathBorderLR.Get(); }
  const std::vector<Ref<LineRenderer>>& SubLineRenderers() const { return _arcOverlayLRs; }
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

  void SpawnSubLine(const BakedPath& path, const ThemeRef& theme, float width);
  /// Only for a theme that has a border.
  void SpawnPathBorder(const BakedPath& path, const ThemeRef& theme);
  void SpawnWarningOutline(const BakedPath& path, const ThemeRef& theme);
  void SpawnDotsPath(const BakedPath& path, const BakedPath& rawPath, const ThemeRef& theme);
  /// Runs on after a load; it takes nothing of the builder's, which may be gone by then.
  static Task<> SpawnTunnelPortalsAsync(Ref<Node> pathVisual, std::vector<Vec3> points, const Sprite* sprite);
  static void SpawnTunnelAt(const Template& source, Node& pathVisual, const Sprite* sprite, Vec2 position,
                            Vec2 direction, std::string_view label);
  LineRenderer& AddLine(Node& node, const BakedPath& path, const LineMaterial& material, float width, int order) const;

  PathLook _look;
  Ref<Node> _levelRoot;
  std::unique_ptr<HolderSpawner> _holders;
  Ref<Node> _pathVisual;
  Ref<LineRenderer> _pathLR;
  std::vector<Ref<LineRenderer>> _arcOverlayLRs;
  Ref<LineRenderer> _pathBorderLR;
  Ref<PathWarningOutlineController> _warningOutline;
  std::vector<Ref<DotPath>> _dotPaths;
  Ref<ZizoVazaPathController> _pathCtrl;
  Ref<ZizoVazaPathCounterDisplay> _pathCounter;
  std::vector<Ref<PassageModel>> _passageModels;
};

}  // namespace zv
