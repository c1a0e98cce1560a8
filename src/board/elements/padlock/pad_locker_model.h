#pragma once

#include <map>
#include <string_view>

#include "board/level/level_enums.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class Rig;
class SpriteRenderer;
struct Sprite;

/// The padlock and its chains.
class PadLockerModel final : public Component {
 public:
  static constexpr std::string_view AnimIdle = "idle";
  static constexpr std::string_view AnimUnlock = "unlock";

  void Show();
  void SetByColor(ItemColor color);
  /// Springs open while the chains fall away, once.
  void HideBounce();
  /// Stays until the key arrives, but opens by itself should the key be lost on the way.
  void AwaitKey();
  /// At once.
  void Hide();
  /// The keyhole.
  Node& LockTransform() const;

  /// The chains of each colour that has its own; another colour takes one of these by its number.
  std::map<ItemColor, const Sprite*> chainByColor;

 private:
  void Build() override;

  Ref<SpriteRenderer> _chain;
  Ref<Rig> _padlock;
  Tween _hideSeq;
  Tween _keyWait;
};

}  // namespace zv
