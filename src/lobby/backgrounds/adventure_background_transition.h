#pragma once

#include <memory>
#include <optional>

#include "engine/particles/particle_settings.h"
#include "engine/render/reveal_material.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/values/enum.h"
#include "lobby/backgrounds/adventure_card_photo.h"

namespace zv {

class AdventureBackgroundView;
class ParticleSystem;

/// Where the colour starts to spread over a new background: from the middle of the picture outwards, or from one
/// corner to the opposite one.
ZV_ENUM(AdventureColorRevealMode, center, diagonal);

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

  void ColorRevealMode(AdventureColorRevealMode mode) { colorRevealMode = mode; }
  /// A hard front in place of a soft one.
  void ColorRevealSolidEdge(bool solid) { colorRevealSolidEdge = solid; }

  /// The softness of the front, and the noise that roughens it, for each reveal.
  RevealMaterial colorRevealMaterial;
  AdventureColorRevealMode colorRevealMode = AdventureColorRevealMode::center;
  bool colorRevealSolidEdge = true;
  /// The fade of the card's decorations.
  float cardFadeDuration = 0.2f;
  /// The card's flight to where its picture lies over the lobby's.
  float cardMoveDuration = 0.6f;
  float beforeFrameZoomDelay = 0.3f;
  float frameZoomDuration = 0.5f;
  float beforeColorRevealDelay = 0.6f;
  /// Of the colour's spread, and of the background's zoom meanwhile.
  float colorRevealDuration = 1;
  /// The background's zoom back to its size.
  float zoomBackDuration = 0.8f;
  /// Before the lobby's buttons come back.
  float beforeUiShowDelay = 0.5f;
  /// The background's scale at the end of the spread.
  float colorRevealZoom = 1.03f;
  float sparksPerSecond = 260;
  /// In canvas units a second.
  FloatRange sparkSpeed{60, 240};
  /// Half the size of the window of a card's frame, at the card's own scale.
  Vec2 holeHalfSize = AdventureCardPhoto::kHoleHalfSize;
  /// How far past the screen's edges the frame's window grows.
  float frameZoomMargin = 1.15f;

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
