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

 private:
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
