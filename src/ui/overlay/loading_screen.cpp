#include "ui/overlay/loading_screen.h"

#include "core/scene/sorting_layers.h"
#include "engine/base/process_state.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/overlay/loading_screen_view.h"

namespace zv {
namespace {

const Owned<Ref<LoadingScreen>> s_instance;

}  // namespace

LoadingScreen& LoadingScreen::Instance() {
  return s_instance ? **s_instance : Node::CreatePersistent("LoadingScreen").Add<LoadingScreen>(false);
}

void LoadingScreen::Build() {
  _canvas = GetNode().Add<Canvas>(SortingLayers::kUi, MAX_SORTORDER);
  Node& content = GetNode().AddChild("loading_screen").Stretch();
  _canvasGroup = content.Add<CanvasGroup>();
  _view = content.Add<LoadingScreenView>();
}

void LoadingScreen::OnCreate() {
  if (s_instance) {
    GetNode().Destroy();
    return;
  }
  s_instance = *this;
  SetVisibleImmediate(_startVisible);
}

bool LoadingScreen::IsShowing() const { return _canvasGroup->Alpha() > 0; }

void LoadingScreen::SetVisibleImmediate(bool visible) {
  _fade.Stop();
  _canvasGroup->SetAlpha(visible ? 1 : 0);
  SetPresent(visible);
}

Task<> LoadingScreen::ShowAsync() {
  if (_canvasGroup->Alpha() >= 1 && !_fade.IsAlive()) co_return;
  SetPresent(true);
  co_await FadeTo(1, Ease::OutQuad);
}

Task<> LoadingScreen::HideAsync() {
  if (!IsShowing() && !_fade.IsAlive()) co_return;
  co_await FadeTo(0, Ease::InSine);
  if (!IsShowing() && !_fade.IsAlive()) SetPresent(false);
}

Task<> LoadingScreen::FadeTo(float alpha, Ease ease) {
  // Each request fades from where the screen is. The fade it replaces is stopped, so that a hide that was under way
  // cannot end by switching off a screen that has since been asked to show.
  _fade.Stop();
  _fadeTarget = alpha;
  _fade = tween::Fade(*_canvasGroup, alpha, fadeDuration).Eased(ease);
  // A later request the same way takes over the fade, and this one ends with it.
  for (Tween fade = _fade; fade.IsAlive(); fade = _fade) {
    co_await fade;
    if (_fadeTarget != alpha) break;
  }
}

void LoadingScreen::SetPresent(bool present) {
  _canvasGroup->SetBlocksRaycasts(present);
  _canvasGroup->GetNode().SetActive(present);
}

void LoadingScreen::SetProgress(float value) {
  _progress = Clamp01(value);
  _view->SetProgress(_progress);
}

void LoadingScreen::SetSortOrder(int order) { _canvas->SetSortingOrder(order); }

}  // namespace zv
