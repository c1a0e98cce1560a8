#pragma once

#include <string>

#include "board/elements/item_element_model.h"
#include "engine/base/math.h"

namespace zv {

/// The visual of an item element that is one still picture on the animal.
class MarkerModel final : public ItemElementModel {
 public:
  MarkerModel(std::string art, Vec2 position) : _art(std::move(art)), _position(position) {}

 private:
  void Build() override;

  std::string _art;
  Vec2 _position;
};

}  // namespace zv
