#pragma once

#include <string>

#include "board/elements/item_element_model.h"

namespace zv {

class Rig;

/// The wrapping that hides an animal. It turns with the item, while its question mark stays upright.
class MysteryUnitModel final : public ItemElementModel {
 public:
  explicit MysteryUnitModel(std::string overlayArt) : _overlayArt(std::move(overlayArt)) {}

  void Show();
  /// Goes up in a puff.
  void Hide(const Action& onComplete);
  void ResetForPool();

 private:
  void Build() override;
  void OnLateUpdate() override;

  std::string _overlayArt;
  Ref<Node> _overlay;
  Ref<Node> _mark;
  Ref<Rig> _revealFx;
};

}  // namespace zv
