#pragma once

#include "engine/render/draw_element.h"

namespace zv {

/// Fades its node's subtree, and decides whether that takes input. Nested groups combine.
class CanvasGroup final : public DrawElement {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  /// When false, controls still catch touches but do not answer them.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// When false, touches pass through.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  void Modify(DrawState& state) const override;

 private:
  void CloneTo(Node& node) const override;

  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace zv
