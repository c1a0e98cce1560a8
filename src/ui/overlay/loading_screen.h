#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class Canvas;
class CanvasGroup;
class LoadingScreenView;

/// The overlay of start-up and scene loading, with a progress bar. There is one; a second destroys its own node.
class LoadingScreen final : public Component {
 public:
  static constexpr int MAX_SORTORDER = 30000;
  /// Over the screens and under the modals.
  static constexpr int kBehindModalsSortOrder = 100;

  explicit LoadingScreen(bool startVisible = true) : _startVisible(startVisible) {}

  /// Where no scene has brought one, a hidden one is made.
  static LoadingScreen& Instance();

  /// Of the fade in, and of the fade out.
  float fadeDuration = 0.3f;

  bool IsShowing() const;
  /// From the moment the fade out starts until it ends.
  bool IsHiding() const { return _fadeTarget == 0 && _fade.IsAlive(); }
  void SetVisibleImmediate(bool visible);
  /// Input is blocked from the start of the fade in to the end of the fade out.
  Task<> ShowAsync();
  Task<> HideAsync();

  float Progress() const { return _progress; }
  void SetProgress(float value);

  /// A lower order lets a modal show above it.
  void SetSortOrder(int order);
  void ResetSortOrder() { SetSortOrder(MAX_SORTORDER); }

 private:
  void Build() override;
  void OnCreate() override;
  Task<> FadeTo(float alpha, Ease ease);
  void SetPresent(bool present);

  bool _startVisible;
  float _progress = 0;
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
  Ref<LoadingScreenView> _view;
  Tween _fade;
  float _fadeTarget = 0;
};

}  // namespace zv
