/*
 * Wraps the reveal controller in two flags that tell overlapping requests apart. A cover sets both
 * before it first waits; a reveal clears `_isCovered` at its start and `_isTransitioning` at its
 * end. A cover requested during a reveal is therefore let through, and the reveal finds out by
 * reading `_isCovered` again after each wait.
 */
#include "ui/overlay/transition_ui.h"

#include "core/scene/sorting_layers.h"
#include "engine/base/process_state.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "ui/audio/audio_utils.h"
#include "ui/overlay/background_reveal_controller.h"
#include "ui/overlay/loading_screen.h"

namespace zv {
namespace {

// One below the loading screen's usual order, which keeps that screen above the cover.
constexpr int kSortOrder = LoadingScreen::MAX_SORTORDER - 1;

const Owned<Ref<TransitionUI>> s_instance;

}  // namespace

TransitionUI& TransitionUI::Instance() {
  return s_instance ? **s_instance : Node::CreatePersistent("TransitionUI").Add<TransitionUI>();
}

void TransitionUI::Build() {
  GetNode().Add<Canvas>(SortingLayers::kUi, kSortOrder);
  _reveal = GetNode().Add<BackgroundRevealController>();
}

void TransitionUI::OnCreate() {
  if (s_instance) {
    GetNode().Destroy();
  } else {
    s_instance = *this;
  }
}

Task<> TransitionUI::CoverAsync(bool instant) {
  // A second call during the closing animation returns at once, without waiting for the cover to
  // be shut.
  if (_isCovered) co_return;
  _isCovered = _isTransitioning = true;
  if (instant) {
    _reveal->SetCovered();
    co_return;
  }
  AudioUtils::PlaySound(SoundEffectName::ui_scene_whoosh_in).Forget();
  co_await _reveal->PlayRevealIn();
}

Task<> TransitionUI::RevealAsync() {
  if (!_isCovered) co_return;
  _isCovered = false;
  co_await WaitFrames(framesBeforeReveal, DestroyToken());
  if (_isCovered) co_return;

  AudioUtils::PlaySound(SoundEffectName::ui_scene_whoosh_out).Forget();
  co_await _reveal->PlayRevealOut();
  if (!_isCovered) _isTransitioning = false;
}

}  // namespace zv
