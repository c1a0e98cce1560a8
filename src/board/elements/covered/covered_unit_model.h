#pragma once

#include <string_view>
#include <vector>

#include "board/config/item_skin.h"
#include "board/elements/item_element_model.h"
#include "board/level/level_enums.h"
#include "engine/tween/tween.h"

namespace zv {

class Rig;

/// The towel, in the pattern of its colour's animal.
class CoveredUnitModel final : public ItemElementModel {
 public:
  static constexpr std::string_view AnimIdle = "idle";
  static constexpr std::string_view AnimAppear = "appear";
  static std::string_view TowelSkinName(ZizoVazaItemSkin skin);

  /// For a long item: a towel that keeps to that rear body, and one across the joint, which makes the three one load.
  void AddRearTowel(Node& rearBody);
  const std::vector<Ref<Rig>>& Towels() const { return _towels; }

  void Show(ItemColor coverColor);
  /// The towel flies off after the delay.
  void Hide(float delay);
  /// Lifts it over the board for the magnet to move; null when it is not in view.
  Node* PrepareMagnetFlight();
  /// Puts it back, hidden.
  void FinishMagnetFlight();
  void ResetForPool();

 private:
  void Build() override;
  void OnLateUpdate() override;
  void ApplySkin(ItemColor color);
  void PlayLeaving();
  void Deactivate();

  std::vector<Ref<Rig>> _towels;
  Ref<Node> _rearBody;
  Tween _hideDelay;
  // Where the towel sat on its car, to put it back there after the magnet's flight.
  Ref<Node> _flightOrigParent;
  Vec3 _flightOrigLocalPos{0};
  Vec3 _flightOrigLocalScale{1};
  float _flightOrigLocalRot = 0;
  bool _isFlying = false;
};

}  // namespace zv
