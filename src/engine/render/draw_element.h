#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace zv {

class Material;

/// What a node's ancestors, and the node itself, impose on what it draws.
struct DrawState {
  static constexpr float kFar = 1e9f;

  float alpha = 1;
  float grey = 0;
  /// In world space.
  Rect clip{Vec2(-kFar), Vec2(kFar)};
  const Material* material = nullptr;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// A component that has a say in the picture: it draws, or it changes how its node's subtree is drawn.
class DrawElement : public Component {
 public:
  enum class Role {
    /// Only changes the `DrawState`.
    Modifier,
    Drawable,
    /// Its subtree is sorted apart, and takes one place among its neighbours.
    Group,
    /// Its subtree is drawn in tree order, and takes one place in the whole picture.
    Canvas,
  };

  virtual Role DrawRole() const { return Role::Modifier; }
  /// Changes the state that this node and those below it are drawn with.
  virtual void Modify(DrawState& /*state*/) const {}
};

/// An element with a place in the draw order: by layer, then order, then z (smaller is nearer), then tree order.
class SortedElement : public DrawElement {
 public:
  SortingLayer Layer() const { return _layer; }
  const std::string& SortingLayerName() const { return _layer.Name(); }
  void SetSortingLayer(std::string_view name) { _layer = SortingLayer(name); }
  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order) { _order = order; }
  void SetSorting(std::string_view layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
  }

 protected:
  void CopySortingTo(SortedElement& copy) const;

 private:
  SortingLayer _layer;
  int _order = 0;
};

}  // namespace zv
