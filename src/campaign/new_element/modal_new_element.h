#pragma once

#include <string>

#include "engine/navigation/view.h"

namespace zv {

class Image;
class Text;
struct Sprite;

struct ModalNewElementData {
  std::string title;
  std::string description;
  const Sprite* icon = nullptr;
};

/// Introduces a board element at the level where it is first met.
class ModalNewElement final : public Modal {
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  void OnClose();

  Ref<Image> _iconImage;
  Ref<Text> _titleText;
  Ref<Text> _descriptionText;
};

}  // namespace zv
