#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace zv {

class CoverMaterial;
class Image;

/// Animates the full-screen cover: how far it is open, and the pattern that drifts over it. It runs on real time, and
/// a slow frame stretches an animation instead of skipping part of it. The latest animation takes over from any other.
class BackgroundRevealController final : public Component {
 public:
  /// The longest time step that one frame may take, so that a slow frame stretches an animation.
  static constexpr float MaxStep = 1.0f / 30;
  /// The frame's real time, at most `MaxStep`.
  static float Step();

  /// Of a reveal animation, and of the first phase of the pattern; none below 0.
  float duration = 0.8f;
  Ease ease = Ease::InOutQuad;
  // The pattern rushes in with the cover at `introSpeed` and slows to `slowSpeed` over `duration`. It holds that speed
  // for `slowHold` seconds and then takes `lerpToIdle` seconds to reach the material's idle drift; a time below 0
  // counts as 0.
  Vec2 introSpeed{-1.2f, 1.2f};
  Vec2 slowSpeed{0, 0};
  float slowHold = 0.6f;
  float lerpToIdle = 0.4f;

  /// Closes the cover, which then stays.
  Task<> PlayRevealIn();
  /// Opens the cover, and hides it unless something else has taken over.
  Task<> PlayRevealOut();
  void SetCovered();

  bool IsVisible() const;
  const CoverMaterial& GetMaterial() const { return *_material; }

 private:
  enum class DecorPhase { Idle, Intro };

  void Build() override;
  void OnUpdate() override;
  void SetVisible(bool visible);
  /// False when it was taken over.
  Task<bool> Animate(float from, float to);
  void TickDecor();
  Vec2 AdvanceIntro(float step);

  Ref<Image> _image;
  std::shared_ptr<CoverMaterial> _material;
  DecorPhase _decorPhase = DecorPhase::Idle;
  float _decorPhaseTime = 0;
  int _animVersion = 0;
};

}  // namespace zv
