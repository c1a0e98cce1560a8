#pragma once

#include <string>

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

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
class ModalNewElement final : public ModalOf<ModalNewElementData> {
  void Build() override;
  Task<> Initialize(ModalNewElementData args) override;
  void OnClose();

  Ref<Image> _iconImage;
  Ref<Text> _titleText;
  Ref<Text> _descriptionText;
};

template <>
struct ViewBinding<ModalType::modal_new_element> : Binds<ModalNewElement> {};

}  // namespace zv
