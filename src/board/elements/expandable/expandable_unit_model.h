#pragma once

#include <string>

#include "board/elements/item_element_model.h"

namespace zv {

class SpriteRenderer;

/// The lily on the back of an item that belongs in an expandable holder.
class ExpandableUnitModel final : public ItemElementModel {
 public:
  ExpandableUnitModel(std::string art, Vec2 position) : _art(std::move(art)), _position(position) {}

  void Show();
  void Hide();

  SpriteRenderer* Renderer() const { return _renderer.Get(); }

 private:
  void Build() override;

  std::string _art;
  Vec2 _position;
  Ref<SpriteRenderer> _renderer;
};

}  // namespace zv
