#pragma once

#include <memory>

#include "engine/render/reveal_material.h"
#include "engine/scene/component.h"
#include "lobby/backgrounds/adventure_background_config.h"

namespace zv {

class AdventureBackgroundView;

/// A background seen through the window of a frame, which is centred on the node.
class AdventureCardPhoto final : public Component {
 public:
  static constexpr Vec2 kHoleHalfSize{260, 236.5f};
  /// The names of the node and its parts, by which they are found in a copy of the card.
  static constexpr const char* kName = "card_photo";
  static constexpr const char* kPhotoName = "photo";

  void SetBackground(const AdventureBackgroundRef& background, bool grey);
  /// A rig is drawn grey by the reveal material at its start, a still picture by a grey filter.
  void SetGray(bool grey);
  void Release();

  /// What greys a rig.
  RevealMaterial colorRevealMaterial;

 private:
  void Build() override;

  Ref<AdventureBackgroundView> _view;
  /// Made when a rig is first greyed.
  std::shared_ptr<RevealMaterial> _skeletonGray;
};

}  // namespace zv
