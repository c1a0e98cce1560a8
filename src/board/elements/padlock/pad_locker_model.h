#pragma once

#include <map>
#include <string>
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
  /// The chains' reveal value while they hold the box shut, and once they have fallen away.
  static constexpr float ChainRevealShown = 1.2f;
  static constexpr float ChainRevealHidden = 0;

  void Show();
  void SetByColor(ItemColor color);
  /// The padlock's skin for a colour, or that of the colour standing in for it; empty when there is none.
  std::string PickSkin(ItemColor color) const;
  /// 1 and above shows the chains whole, 0 and below not at all.
  void SetChainReveal(float value);
  /// Springs open while the chains fall away, once.
  void HideBounce();
  /// For trying the unlock by hand: shows the padlock if it is gone, then opens it.
  void TestUnlock();
  /// At once.
  void Hide();
  /// The keyhole.
  Node& LockTransform() const;

  /// The chains of each colour that has its own; another colour takes one of these by its number.
  std::map<ItemColor, const Sprite*> chainByColor;
  /// The padlock's skin of each colour that has its own.
  std::map<ItemColor, std::string> skinByColor;
  /// The chains swell by this much before they fall away, over the first duration, and fade over the second.
  float hidePopScale = 1.15f;
  float hidePopDuration = 0.08f;
  float hideShrinkDuration = 0.2f;

 private:
  void Build() override;

  Ref<SpriteRenderer> _chain;
  Ref<Rig> _padlock;
  Tween _hideSeq;
};

}  // namespace zv
