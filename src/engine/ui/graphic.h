#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace zv {

/// A drawable that fills its node's rectangle. This base draws nothing, which makes it an invisible touch area.
class Graphic : public Drawable {
 public:
  explicit Graphic(bool raycastTarget = true) : _raycastTarget(raycastTarget) {}

  /// Whether it catches the touches on its rectangle. Images and texts do not, until told to.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  void Emit(Batch& /*batch*/) const override {}

 protected:
  void CloneTo(Node& node) const override;
  void CopyGraphicTo(Graphic& copy) const;

 private:
  bool _raycastTarget;
};

/// A graphic with what its groups and masks make of it. Good until the end of the frame.
struct ShownGraphic {
  Graphic* graphic;
  /// Its alpha is that of the groups alone.
  DrawState state;

  /// Whether a world point lies in its rectangle and is not clipped away.
  bool Contains(Vec2 world) const;
  /// The part of its world rectangle that is on the screen and not clipped away; may be empty.
  Rect VisibleRect() const;
};

/// Every active and enabled graphic as things stand now, back to front. Transparent ones are among them, because they
/// still catch touches.
std::vector<ShownGraphic> GraphicsInDrawOrder();

}  // namespace zv
