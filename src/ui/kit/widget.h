#pragma once

#include "engine/scene/node.h"

namespace zv::kit {

/// What a builder returns: a `Ref` to the new component that also has its node's placing setters, so that one
/// statement makes, places and keeps a widget. It converts to `Ref<T>` and to `T&`.
///
///     _score = kit::Label(content, "score", "0", kit::kNumber).Anchor(anchor::kTop).At(0, -80);
///     kit::TextButton(content, "ok", "OK").At(0, -200)->OnClick.Connect(this, &Modal::Close);
template <class T>
class Widget : public Ref<T> {
 public:
  Widget(T& component) : Ref<T>(component) {}

  operator T&() const { return **this; }
  Node& GetNode() const { return (*this)->GetNode(); }

  Widget At(float x, float y) const { return Placed(GetNode().At(x, y)); }
  Widget Sized(float width, float height) const { return Placed(GetNode().Sized(width, height)); }
  Widget Anchor(Vec2 point) const { return Placed(GetNode().Anchor(point)); }
  Widget SetPivot(Vec2 pivot) const { return Placed(GetNode().SetPivot(pivot)); }
  Widget Stretch(float margin = 0) const { return Placed(GetNode().Stretch(margin)); }
  Widget Stretch(float left, float top, float right, float bottom) const {
    return Placed(GetNode().Stretch(left, top, right, bottom));
  }
  Widget SetActive(bool active) const { return Placed(GetNode().SetActive(active)); }

 private:
  Widget Placed(const Node&) const { return *this; }
};

}  // namespace zv::kit
