/*
 * Shows a tappable cover and fades it out or pops it in on request. Cells are reused, so Setup
 * must bring back everything that a tween may have changed.
 */
#include "seasonal/halloween/views/halloween_cell_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/hit_area.h"

namespace zv {
namespace {

constexpr float kCoverOverlap = 5;

}  // namespace

void HalloweenCellView::Build() {
  GetNode().Add<HitArea>();
  _button = GetNode().Add<Button>();
  // Coordinates and handler are read at the tap, so one connection serves every later Setup.
  _button->OnClick.Connect(this, [this] { _onClick(_x, _y); });
  // It reaches over the gaps between cells, where a candy would show through.
  _cover = kit::Picture(GetNode(), "cover", nullptr).Stretch(-kCoverOverlap);
}

void HalloweenCellView::Setup(int x, int y, bool covered, Handler onClick) {
  _x = x;
  _y = y;
  _onClick = std::move(onClick);
  // A fade left running would hide the new cover when it completes.
  _tween.Stop();
  _cover->SetSprite(Art((x + y) % 2 == 0 ? "Halloween_Atlas/cover_web" : "Halloween_Atlas/cover_bat"));
  _cover->GetNode().SetLocalScale(1).SetActive(covered);
  SetCoverAlpha(1);
  _button->SetInteractable(covered);
}

Tween HalloweenCellView::PlayReveal(float delay) {
  if (!_cover->GetNode().IsActiveSelf()) return {};
  // Off at once, not after the delay, so that a second tap cannot reach the handler.
  _button->SetInteractable(false);
  _tween.Stop();
  _tween = tween::Fade(*_cover, 0, revealDuration).Eased(Ease::OutQuad).Delay(delay).OnComplete([this] {
    _cover->GetNode().SetActive(false);
  });
  return _tween;
}

Tween HalloweenCellView::PlayShow(float delay) {
  if (!_cover->GetNode().IsActiveSelf()) return {};
  _tween.Stop();
  _tween = tween::Scale(_cover->GetNode(), 1, showDuration).From(0).Eased(Ease::OutBack).Delay(delay);
  return _tween;
}

}  // namespace zv
