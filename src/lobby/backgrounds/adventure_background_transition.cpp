/*
 * Plays the change of the lobby background in two parts. First a copy of the milestone's card
 * flies up and its frame grows past the screen's edges, leaving the picture in grey. Then colour
 * spreads over the real background behind a moving front that throws sparks. `PrepareColorReveal`
 * must come before `PlayColorReveal`, which uses its material, and `EndColorReveal` closes that
 * part; `ClearCard` removes the copy. Both parts drive their main animation through the same
 * `_tween`, so they must not overlap.
 */
#include "lobby/backgrounds/adventure_background_transition.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/subtree_effect.h"
#include "engine/tween/tweens.h"
#include "lobby/backgrounds/adventure_background_view.h"
#include "lobby/backgrounds/adventure_card_photo.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/basics.h"

namespace zv {
namespace {

// Limits the random search for one spark, so a front that is mostly off the screen cannot stall a
// frame.
constexpr int kSparkPlacementTries = 40;
/// How near to the front, in reveal order, a spark is born.
constexpr float kFrontTolerance = 0.02f;

}  // namespace

void AdventureBackgroundTransition::Build() {
  _revealSparks = GetNode().AddChild("sparks").Add<ParticleSystem>(
      ParticleSettings{.sprites = {Art("Kit/sparkle"), Art("Kit/sparkle"), Art("Kit/star")},
                       .lifetime = {0.5f, 0.9f},
                       .size = {36, 96},
                       .spin = {-140, 140},
                       .colors = {kWhite, kit::kCream, kit::kSun}});
}

Task<> AdventureBackgroundTransition::PlayCardToFullScreen(Ref<Node> source, float lobbyAspect, float lobbyPivotY,
                                                           CancelToken cancel) {
  Node& overlay = GetNode();
  // Taken in the overlay's own space, so the copy starts exactly over the card that it replaces.
  const Vec2 start = overlay.ToLocal(source->Position());
  _card = source->Clone(overlay).SetActive(true).SetLocalScale(1).SetLocalPosition(start);
  source->SetActive(false);
  const Node& picture = *_card->Find(AdventureCardPhoto::kName);
  const Ref<Node> photo(picture.Find(AdventureCardPhoto::kPhotoName));
  photo->Get<SubtreeEffect>()->grey = 1;
  FadeDecorations(picture);

  const Vec2 screen = overlay.Size();
  // The picture covers the whole screen at its own aspect. On a 1080 by 1920 screen with an aspect
  // of 6/13, height alone asks for about 886, so the width is 1080 and the height 2340.
  const float lobbyWidth = std::max(screen.x, screen.y * lobbyAspect);
  // Shares out the surplus height by the pivot. With 2340 over 1920, the surplus is 420: a pivot
  // of 0.5 centres the picture, and 0 moves it by 210, so its edge at -960 meets the screen's.
  const Vec2 lobbyCenter(0, (lobbyWidth / lobbyAspect - screen.y) * (0.5f - lobbyPivotY));
  const float alignedZoom = lobbyWidth / photo->Size().x;
  const Vec2 hole = picture.LocalPosition();
  // Solves for the card position that puts the photo's centre on `lobbyCenter` once everything is
  // scaled by `alignedZoom`.
  const Vec2 aligned = lobbyCenter - (hole + photo->AnchoredPosition()) * alignedZoom;

  AudioUtils::PlaySound(SoundEffectName::lock_and_key_complete).Forget();
  AudioUtils::PlaySound(SoundEffectName::ui_scene_whoosh_in).Forget();
  _tween = tween::Value(*_card, 0, 1, cardMoveDuration, [=, this](float t) {
             _card->SetLocalScale(Lerp(1.0f, alignedZoom, t)).SetLocalPosition(Lerp(start, aligned, t));
           }).Eased(Ease::InOutSine);
  co_await _tween.Finished(cancel);
  co_await Delay(beforeFrameZoomDelay, cancel);

  // The picture stands still while the frame grows around it.
  const Vec2 holeCenter = aligned + hole * alignedZoom;
  // The zoom at which the window, growing about its fixed centre, reaches the farther screen edge
  // on each axis. With a half screen of 540, a centre 60 off the middle and a half window of 300,
  // that is 600 / 300 = 2. The larger axis is used, so both are cleared.
  const Vec2 zoomToClear = (screen / 2.0f + glm::abs(holeCenter)) / holeHalfSize;
  const float targetZoom = frameZoomMargin * std::max(zoomToClear.x, zoomToClear.y);
  _tween = tween::Value(*_card, alignedZoom, targetZoom, frameZoomDuration, [=, this](float zoom) {
             _card->SetLocalScale(zoom).SetLocalPosition(holeCenter - hole * zoom);
             // Dividing by the card's zoom cancels it, so the photo keeps its size and place on
             // the screen. At the first step this equals the photo's present offset, so there is
             // no jump.
             photo->SetLocalScale(alignedZoom / zoom).SetAnchoredPosition((lobbyCenter - holeCenter) / zoom);
           }).Eased(Ease::InCubic);
  co_await _tween.Finished(cancel);
}

// Fades what lies outside the picture, such as texts on the card. The fades run alongside the
// flight and are not awaited.
void AdventureBackgroundTransition::FadeDecorations(const Node& picture) {
  _cardFade = Sequence(*_card);
  for (Drawable* drawable : _card->GetAllInChildren<Drawable>()) {
    if (!drawable->GetNode().IsUnder(picture)) _cardFade.Join(tween::Fade(*drawable, 0, cardFadeDuration));
  }
}

// The tweens write to the card, so they stop before it is destroyed. Does nothing to the card if
// none was made.
void AdventureBackgroundTransition::ClearCard() {
  _cardFade.Stop();
  _tween.Stop();
  if (_card) _card->Destroy();
}

void AdventureBackgroundTransition::PrepareColorReveal(AdventureBackgroundView& view) {
  _colorReveal = view.CreateRevealMaterial(colorRevealMaterial);
  _colorReveal->mode = static_cast<RevealMode>(colorRevealMode);
  _colorReveal->solidEdge = colorRevealSolidEdge;
  _colorReveal->aspect = view.Aspect();
  _colorReveal->revealRect = view.GetNode().WorldRect();
  view.SetMaterial(_colorReveal);
}

Task<> AdventureBackgroundTransition::PlayColorReveal(Ref<AdventureBackgroundView> view, CancelToken cancel) {
  co_await Delay(beforeColorRevealDelay, cancel);
  _sparkBudget = 0;
  AudioUtils::PlaySound(SoundEffectName::confetti).Forget();
  _zoomTween = tween::Scale(view->GetNode(), colorRevealZoom, colorRevealDuration).Eased(Ease::OutSine);
  _tween = tween::Value(*this, 0, 1, colorRevealDuration, [this, view](float progress) {
             _colorReveal->progress = progress;
             // The zoom tween changes the view's size meanwhile, so the rectangle is refreshed at
             // each step to keep the front in line with the picture.
             _colorReveal->revealRect = view->GetNode().WorldRect();
             // Sparks are emitted in the overlay's space, so the world rectangle is converted
             // first.
             EmitSparks(GetNode().WorldTransform().Inverse().Bounds(_colorReveal->revealRect));
           }).Eased(Ease::Linear);
  co_await _tween.Finished(cancel);
}

void AdventureBackgroundTransition::EmitSparks(const Rect& picture) {
  // Fractions carry over between frames: at 45 sparks per second and 30 frames per second, each
  // frame adds 1.5, giving one spark, then two.
  _sparkBudget += sparksPerSecond * Time::Delta();
  if (_colorReveal->Front() <= 0) return;
  for (; _sparkBudget >= 1; --_sparkBudget) {
    const std::optional<Vec2> point = FindRevealPoint(picture);
    // A failed search still uses up its share of the budget, so the loop ends.
    if (!point) continue;
    const Vec2 direction =
        colorRevealMode == AdventureColorRevealMode::center ? *point - picture.Center() : Vec2(1, -1);
    _revealSparks->EmitOne(*point, Normalized(direction) * Random::Cosmetic().Range(sparkSpeed.min, sparkSpeed.max));
  }
}

// Tries random points of the overlay until one lies near the front. With the front at 0.5, orders
// from 0.48 to 0.52 are accepted. Gives nothing when all tries miss.
std::optional<Vec2> AdventureBackgroundTransition::FindRevealPoint(const Rect& picture) const {
  Random& random = Random::Cosmetic();
  for (int attempt = 0; attempt < kSparkPlacementTries; ++attempt) {
    const Vec2 point = GetNode().LocalRect().At({random.Value(), random.Value()});
    const float order = _colorReveal->OrderAt((point - picture.min) / picture.Size());
    if (std::abs(order - _colorReveal->Front()) <= kFrontTolerance) return point;
  }
  return std::nullopt;
}

void AdventureBackgroundTransition::EndColorReveal(AdventureBackgroundView& view) {
  // The running tween writes to `_colorReveal`, so it has to stop before the material is dropped.
  _tween.Stop();
  _zoomTween.Stop();
  view.SetMaterial(nullptr);
  _colorReveal = nullptr;
}

Task<> AdventureBackgroundTransition::PlayZoomBack(Node& picture) {
  AudioUtils::PlaySound(SoundEffectName::ui_scene_whoosh_out).Forget();
  return AsTask(tween::Scale(picture, 1, zoomBackDuration).Eased(Ease::OutCubic).Finished());
}

Task<> AdventureBackgroundTransition::WaitBeforeUiShow(CancelToken cancel) {
  return AsTask(Delay(beforeUiShowDelay, std::move(cancel)));
}

}  // namespace zv
