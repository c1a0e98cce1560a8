#pragma once

#include <memory>
#include <optional>

#include "engine/render/reveal_material.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace zv {

class AdventureBackgroundView;
class ParticleSystem;

/// The phases in which a milestone's card becomes the lobby's background, on a node that fills the screen. The main
/// menu runs them in turn. A phase whose token fires ends with `Cancelled`.
class AdventureBackgroundTransition final : public Component {
 public:
  /// Hides `source` and flies a copy of it, until its picture lies over the lobby's and its frame is off the screen.
  Task<> PlayCardToFullScreen(Ref<Node> source, float lobbyAspect, float lobbyPivotY, CancelToken cancel);
  void ClearCard();

  /// Turns the view grey.
  void PrepareColorReveal(AdventureBackgroundView& view);
  Task<> PlayColorReveal(Ref<AdventureBackgroundView> view, CancelToken cancel);
  void EndColorReveal(AdventureBackgroundView& view);

  Task<> PlayZoomBack(Node& picture);
  Task<> WaitBeforeUiShow(CancelToken cancel);

  RevealMode colorRevealMode = RevealMode::Center;
  bool colorRevealSolidEdge = true;

 private:
  void Build() override;
  void FadeDecorations(const Node& picture);
  void EmitSparks(const Rect& picture);
  std::optional<Vec2> FindRevealPoint(const Rect& picture) const;

  Ref<ParticleSystem> _revealSparks;
  Ref<Node> _card;
  std::shared_ptr<RevealMaterial> _colorReveal;
  Sequence _cardFade;
  Tween _tween;
  Tween _zoomTween;
  /// The sparks that are owed, with their fraction.
  float _sparkBudget = 0;
};

}  // namespace zv
