#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/render/draw_element.h"

namespace zv {

class Batch;

enum class BlendMode { Normal, Additive };

/// A component that draws, while it is active and enabled. Under a canvas its sorting is ignored for tree order.
class Drawable : public SortedElement {
 public:
  /// Multiplies whatever it draws.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// From 0 (full colour) to 1. `SubtreeEffect` greys a whole subtree.
  float Grey() const { return _grey; }
  void SetGrey(float intensity) { _grey = intensity; }
  BlendMode Blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }
  /// Null for the standard look.
  const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

  Role DrawRole() const final { return Role::Drawable; }
  /// Adds its shapes, back to front, in its node's space. The batch applies the tint, grey, blend, material and clip.
  /// It runs only in frames that are drawn, so it must change nothing that the game can see.
  virtual void Emit(Batch& batch) const = 0;

 protected:
  /// For `CloneTo`: gives `copy` the settings of this class and its bases.
  void CopyLookTo(Drawable& copy) const;

 private:
  Color _color;
  float _grey = 0;
  BlendMode _blend = BlendMode::Normal;
  std::shared_ptr<const Material> _material;
};

}  // namespace zv
