#pragma once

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
  void Release();

 private:
  void Build() override;

  Ref<AdventureBackgroundView> _view;
};

}  // namespace zv
