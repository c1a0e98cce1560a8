#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace zv {

struct Mesh;

enum class ImageMode {
  /// Stretched over the rectangle; a sprite with borders is nine-sliced.
  Auto,
  /// Stretched, borders and all.
  Simple,
  /// Repeated at its own size.
  Tiled,
  /// As large as fits inside the rectangle, in its own shape.
  PreserveAspect,
  /// As small as covers the rectangle, in its own shape, and cropped to it.
  Cover,
};

/// Where a partly filled image starts. The round ones start at the top.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite, or without one a plain colour, over its node's rectangle.
class Image : public Graphic {
 public:
  explicit Image(const Sprite* sprite = nullptr, ImageMode mode = ImageMode::Auto)
      : Graphic(false), _sprite(sprite), _mode(mode) {}
  explicit Image(Color color) : Image() { SetColor(color); }

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  ImageMode Mode() const { return _mode; }
  void SetMode(ImageMode mode) { _mode = mode; }
  /// Gives the node the size that the sprite was drawn at.
  void SetNativeSize();

  /// How much of it shows, from 0 to 1. The straight fills go with every mode; a round one stretches the sprite.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  void SetFill(ImageFill fill) { _fill = fill; }
  /// Scales the borders of a sliced sprite and the tiles of a tiled one.
  void SetDetailScale(float scale) { _detailScale = scale; }
  /// Scrolls a tiled sprite, in tiles.
  void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

  void Emit(Batch& batch) const override;

 protected:
  void CloneTo(Node& node) const override;

 private:
  Rect DrawnRect() const;
  void AddWhole(Mesh& mesh, const Rect& rect) const;
  Rect FilledPart(Rect rect) const;

  const Sprite* _sprite;
  ImageMode _mode;
  ImageFill _fill = ImageFill::FromLeft;
  float _fillAmount = 1;
  float _detailScale = 1;
  Vec2 _tileOffset{0};
};

}  // namespace zv
