/*
 * Turns the sprite, mode and fill into a mesh in the node's local space and hands it to the batch.
 * Round fills build a sector directly; straight fills build the whole image and then clip it, so
 * the sprite is cut off rather than squeezed.
 */
#include "engine/ui/image.h"

#include "engine/render/batch.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kUp = 90;
constexpr float kFullTurn = 360;

}  // namespace

void Image::SetNativeSize() {
  if (_sprite) GetNode().SetSize(_sprite->size);
}

void Image::Emit(Batch& batch) const {
  const Rect rect = DrawnRect();
  if (rect.IsEmpty() || _fillAmount <= 0) return;
  Mesh& mesh = batch.Scratch();
  if (_fill == ImageFill::Clockwise || _fill == ImageFill::CounterClockwise) {
    // Angles grow counterclockwise from the right, with the top at 90 degrees. A quarter filled
    // clockwise sweeps -90, from the top to the right.
    const float sweep = _fillAmount * (_fill == ImageFill::Clockwise ? -kFullTurn : kFullTurn);
    mesh.AddSector(rect, UvRect(_sprite), kUp, kUp + sweep);
  } else {
    AddWhole(mesh, rect);
    if (_fillAmount < 1) mesh.Clip(FilledPart(rect));
  }
  batch.DrawMesh(_sprite ? _sprite->texture : nullptr, mesh);
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!_sprite || _mode != ImageMode::PreserveAspect) return rect;
  // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2, and is
  // drawn 100 by 100 in the centre.
  const Vec2 fit = rect.Size() / _sprite->size;
  return Rect::FromCenter(rect.Center(), _sprite->size * std::min(fit.x, fit.y));
}

void Image::AddWhole(Mesh& mesh, const Rect& rect) const {
  const Rect uv = UvRect(_sprite);
  if (_sprite && _mode == ImageMode::Auto && _sprite->IsSliced()) {
    mesh.AddSliced(*_sprite, rect, _detailScale);
  } else if (_sprite && _mode == ImageMode::Tiled) {
    mesh.AddTiled(*_sprite, rect, _sprite->size * _detailScale, _tileOffset);
  } else if (_sprite && _mode == ImageMode::Cover) {
    const Vec2 fit = rect.Size() / _sprite->size;
    // Crops the texture instead of the rectangle. With ratios 4 and 2 the full width and the
    // middle half of the height are shown.
    mesh.AddQuad(rect, Rect::FromCenter(uv.Center(), uv.Size() * fit / std::max(fit.x, fit.y)));
  } else {
    mesh.AddQuad(rect, uv);
  }
}

Rect Image::FilledPart(Rect rect) const {
  const int axis = _fill == ImageFill::FromLeft || _fill == ImageFill::FromRight ? 0 : 1;
  // A quarter of a width of 200 leaves 150 unfilled, which is taken off the side opposite the
  // start.
  const float unfilled = rect.Size()[axis] * (1 - _fillAmount);
  if (_fill == ImageFill::FromLeft || _fill == ImageFill::FromBottom) {
    rect.max[axis] -= unfilled;
  } else {
    rect.min[axis] += unfilled;
  }
  return rect;
}

void Image::CloneTo(Node& node) const {
  auto& copy = node.Add<Image>(_sprite, _mode);
  CopyGraphicTo(copy);
  copy._fill = _fill;
  copy._fillAmount = _fillAmount;
  copy._detailScale = _detailScale;
  copy._tileOffset = _tileOffset;
}

}  // namespace zv
