#pragma once

#include "seasonal/halloween/views/halloween_cell_view.h"
#include "seasonal/halloween/views/halloween_item_view.h"
#include "seasonal/halloween/views/view_pool.h"

namespace zv {

class Rig;

/// Draws a board of any size in one square, as candies under covers, and plays its reveals and its waves.
class HalloweenBoardView final : public Component {
 public:
  /// `flyLayer` lies above everything that a collected candy flies over.
  explicit HalloweenBoardView(Ref<Node> flyLayer) : _flyLayer(std::move(flyLayer)) {}

  void Build(const HalloweenBoard& board, const HalloweenItemCatalog* catalog, HalloweenBoard::Cells revealed,
             const HalloweenCellView::Handler& onCellClick);
  void PlayReveal(int x, int y);
  Task<> PlayCollect(int itemIndex, Ref<Node> target);
  Task<> PlayHideCovers() { return PlayCoverWave(&HalloweenCellView::PlayReveal); }
  Task<> PlayShowCovers();

  /// Cells along the longer side for which the layers are drawn; below 1 counts as 1.
  int designGridSize = 6;
  /// In layer units.
  float cellSpacing = 8;
  /// Added to `revealDelay`.
  float collectFlyDelay = 0.3f;
  float collectFlyDuration = 0.6f;
  std::string dustyAnimation = "animation";
  /// Before a tapped cell's cover starts to fade.
  float revealDelay = 0.45f;
  /// Per diagonal step of a cover wave.
  float coverWaveStep = 0.04f;

 private:
  float DesignGridSize() const { return static_cast<float>(std::max(designGridSize, 1)); }
  Vec2 Span(Vec2 cells, float cellSize) const { return cells * cellSize + (cells - 1.0f) * cellSpacing; }
  void Build() override;
  void FitLayer(Node& layer, float designSize) const;
  float FitCellSize(const Node& layer) const;
  void BuildItems(const HalloweenBoard& board, const HalloweenItemCatalog* catalog, HalloweenBoard::Cells revealed);
  Rig& TakeDuster();
  Task<> PlayCoverWave(Tween (HalloweenCellView::*play)(float delay));

  Ref<Node> _flyLayer;
  Ref<Node> _background;
  Ref<Node> _floor;
  Ref<Node> _itemLayer;
  Ref<Node> _cellLayer;
  Ref<Node> _dustyLayer;
  ViewPool<Image> _floorTiles;
  ViewPool<HalloweenItemView> _items;
  ViewPool<HalloweenCellView> _cells;
  std::vector<Ref<Rig>> _dusters;
  /// In cells, and at least 1.
  int _width = 1;
  int _height = 1;
};

}  // namespace zv
