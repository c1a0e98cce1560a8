/*
 * Draws a board as stacked layers: floor, candies, covers and the sweeping dusters. The Build
 * without parameters makes the layers, and the other one sizes and fills them for a given board,
 * reusing pooled views, so it can run again for the next stage. Taps go straight to the caller's
 * handler; nothing here changes which cells are revealed. The caller then plays the reveal, the
 * candy's flight or a wave of covers.
 */
#include "seasonal/halloween/views/halloween_board_view.h"

#include "engine/rig/rig.h"
#include "engine/ui/grid_layout.h"
#include "ui/audio/audio_utils.h"

namespace zv {
namespace {

/// The cells along a side for which the sizes below are meant.
constexpr float kBackgroundSize = 980;
constexpr float kLayerSize = 880;

}  // namespace

void HalloweenBoardView::Build() {
  Node& node = GetNode();
  _background = kit::Picture(node, "background", "Halloween_Atlas/board").GetNode();
  _floor = node.AddChild("floor");
  _itemLayer = node.AddChild("items");
  _cellLayer = node.AddChild("cells");
  _dustyLayer = node.AddChild("dusters");
  // The candies get no grid, as one may span several cells; BuildItems places them by hand.
  for (const Ref<Node>& layer : {_floor, _cellLayer}) layer->Add<GridLayout>(Vec2(0), Vec2(cellSpacing));
}

void HalloweenBoardView::Build(const HalloweenBoard& board, const HalloweenItemCatalog* catalog,
                               HalloweenBoard::Cells revealed, const HalloweenCellView::Handler& onCellClick) {
  // At least 1, because the layout divides by both.
  _width = std::max(board.Width(), 1);
  _height = std::max(board.Height(), 1);
  FitLayer(*_background, kBackgroundSize);
  // The frame keeps its thickness at every scale.
  _background->Get<Image>()->SetDetailScale(1 / _background->LocalScale().x);
  // This must come before BuildItems and the grids, which derive the cell size from the layers'
  // sizes.
  for (const Ref<Node>& layer : {_floor, _itemLayer, _cellLayer}) FitLayer(*layer, kLayerSize);
  BuildItems(board, catalog, revealed);

  // A board without a cell at 0, 0 shows no tiles, although its clamped size would give one.
  const int cellCount = board.IsInside(0, 0) ? _width * _height : 0;
  _floorTiles.Show(cellCount, *_floor, "tile");
  _cells.Show(cellCount, *_cellLayer, "cell");
  for (int i = 0; i < cellCount; ++i) {
    const int x = i % _width;
    const int y = i / _width;
    _floorTiles[i].SetSprite(Art("Halloween_Atlas/floor"));
    _cells[i].Setup(x, y, !board.IsCellRevealed(x, y, revealed), onCellClick);
  }
  for (const Ref<Node>& layer : {_floor, _cellLayer}) {
    GridLayout& grid = *layer->Get<GridLayout>();
    grid.columns = _width;
    grid.cellSize = Vec2(FitCellSize(*layer));
    grid.Apply();
  }
}

// Whatever the board, its longer side ends up designSize long once scaled. With a design grid of
// 6, an 8 by 4 board at 880 gets a scale of 0.75 and a size of about 1173 by 587, which is drawn
// as 880 by 440.
void HalloweenBoardView::FitLayer(Node& layer, float designSize) const {
  layer.SetLocalScale(DesignGridSize() / static_cast<float>(std::max(_width, _height)));
  layer.SetSize(Vec2(_width, _height) * designSize / DesignGridSize());
}

// Takes the gaps off first, then the smaller of the two results, so that cells stay square and fit
// both ways. The 8 by 4 board above gives (1173.3 - 56) / 8, about 139.7, across and 140.7 down,
// hence 139.7.
float HalloweenBoardView::FitCellSize(const Node& layer) const {
  const Vec2 cells(_width, _height);
  const Vec2 size = (layer.Size() - (cells - 1.0f) * cellSpacing) / cells;
  return std::min(size.x, size.y);
}

void HalloweenBoardView::BuildItems(const HalloweenBoard& board, const HalloweenItemCatalog* catalog,
                                    HalloweenBoard::Cells revealed) {
  const float cell = FitCellSize(*_itemLayer);
  const Vec2 grid = Span(Vec2(board.Width(), board.Height()), cell);
  _items.Show(board.ItemCount(), *_itemLayer, "item");
  for (int i = 0; i < board.ItemCount(); ++i) {
    const HalloweenPlacedItem& item = board.Items()[i];
    const Vec2 size = Span(Vec2(item.width, item.height), cell);
    // The offset runs from the grid's centre to the candy's centre, with y down. For a cell of 100
    // and a gap of 8, a 6 by 6 grid spans 640; a 2 by 1 candy at 0, 0 is 208 by 100, so its centre
    // is -216, -270. The sign of y is then turned, as the node's y points up.
    const Vec2 centre = Vec2(item.x, item.y) * (cell + cellSpacing) + (size - grid) / 2.0f;
    // The size goes in before Setup, which fits the art to it.
    _items[i].GetNode().SetSize(size).At(centre.x, -centre.y);
    _items[i].Setup(item, catalog ? catalog->TryGet(item.id) : nullptr, board.IsItemRevealed(i, revealed));
  }
}

void HalloweenBoardView::PlayReveal(int x, int y) {
  // The same numbering as in Build: on a board 6 wide, x 2 and y 1 give 8.
  const int index = x + y * _width;
  if (!_cells.Has(index)) return;
  _cells[index].PlayReveal(revealDelay);

  Rig& duster = TakeDuster();
  // The duster layer is not fitted to the board, so the duster takes the cell layer's scale and
  // the cell's world position.
  duster.GetNode()
      .SetActive(true)
      .SetPosition(_cells[index].GetNode().Position())
      .SetLocalScale(_cellLayer->LocalScale());
  // Switching the node off is what hands the rig back to TakeDuster. The captured reference stays
  // good when _dusters grows, since the vector holds Refs and not the rigs themselves.
  duster.Play(dustyAnimation, false, [&duster] { duster.GetNode().SetActive(false); });
  AudioUtils::PlaySound(SoundEffectName::duster_play).Forget();
}

// Sweeps may overlap, so a new rig is made when none is idle; the list grows to the largest number
// in play at once.
Rig& HalloweenBoardView::TakeDuster() {
  for (const Ref<Rig>& duster : _dusters) {
    if (!duster->GetNode().IsActiveSelf()) return *duster;
  }
  return *_dusters.emplace_back(_dustyLayer->AddChild("duster").Add<Rig>("halloween_duster"));
}

Task<> HalloweenBoardView::PlayCollect(int itemIndex, Ref<Node> target) {
  if (!_items.Has(itemIndex)) return {};
  // Started together with PlayReveal, the candy leaves after 0.75 s, just after its cover has
  // faded at 0.45 + 0.25 = 0.7 s.
  return _items[itemIndex].FlyArtTo(std::move(target), _flyLayer, collectFlyDelay + revealDelay, collectFlyDuration);
}

Task<> HalloweenBoardView::PlayShowCovers() {
  // The covers grow from nothing, so the candies would be seen until they are full size.
  _itemLayer->SetActive(false);
  co_await PlayCoverWave(&HalloweenCellView::PlayShow);
  _itemLayer->SetActive(true);
}

Task<> HalloweenBoardView::PlayCoverWave(Tween (HalloweenCellView::*play)(float delay)) {
  std::vector<Tween> wave;
  for (int i = 0; i < _cells.Count(); ++i) {
    // Column plus row, so the wave runs from the top left corner: cell 8 on a board 6 wide is on
    // diagonal 3 and waits 0.12 s.
    const int diagonal = i % _width + i / _width;
    wave.push_back((_cells[i].*play)(coverWaveStep * static_cast<float>(diagonal)));
  }
  // The tweens were all created above and run side by side; waiting for them in turn ends with the
  // slowest.
  for (const Tween& step : wave) co_await step.Finished(DestroyToken());
}

}  // namespace zv
