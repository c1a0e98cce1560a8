#pragma once

#include <vector>

#include "core/types/booster_type.h"
#include "engine/scene/component.h"

namespace zv {

class Button;
class Canvas;
class Image;
class SubtreeEffect;
class Text;
struct Sprite;

/// One booster on the bar. It shows the stock, a plus when there is none, or a lock with the level that opens it.
class BoosterButton final : public Component {
 public:
  /// Seconds for which taps are ignored after the app comes back.
  static constexpr float RESUME_GUARD_DURATION = 0.4f;

  void Initialize(BoosterType type, const Sprite* icon);
  void ReloadData(bool animate);
  void SetInteractable(bool interactable);
  Image& Icon() const { return *_boosterIcon; }

  /// Keeps the locked look, whatever the level.
  void SetForcedLock(bool locked);
  /// On the level that unlocks it, a booster looks locked until its tutorial has presented it.
  bool IsWaitingReveal(int levelUnlock) const;
  void CompleteReveal();
  void PlaySpark();
  /// With `overrideSorting` the button is drawn, and takes touches, `order` steps in front of its screen.
  void SetSortingOrder(int order, bool overrideSorting);

 private:
  void Build() override;
  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

  void GuardAgainstStrayTaps();
  void OnClick();

  Ref<Button> _button;
  Ref<Canvas> _canvas;
  /// The effects that grey the button out while it is locked.
  std::vector<Ref<SubtreeEffect>> _toneEffects;
  Ref<Image> _boosterIcon;
  Ref<Node> _plusObj;
  Ref<Node> _holderQuantity;
  Ref<Text> _quantityTxt;
  Ref<Node> _lockObj;
  Ref<Text> _levelUnlockTxt;

  BoosterType _boosterType = BoosterType::NONE;
  bool _forcedLock = false;
  bool _revealed = false;
  double _resumeGuardUntil = 0;
};

}  // namespace zv
