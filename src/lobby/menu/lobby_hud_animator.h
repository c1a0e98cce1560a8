#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace zv {

class TweenCUIAnimation;

/// Slides the pieces of a heads-up layer off the screen and back. Inactive pieces stay where they are.
class LobbyHudAnimator final : public Component {
 public:
  static constexpr float kSlideDuration = 0.35f;

  /// `piece` rests where it is now, and hides that far from there.
  Node& Add(Node& piece, Vec2 hiddenOffset);
  /// Of the longest slide.
  float Duration() const;

  /// Takes each piece's resting place afresh.
  Task<> HideAsync(const CancelToken& cancel = {});
  Task<> ShowAsync(const CancelToken& cancel = {});
  void Hide() { HideAsync().Forget(); }
  void Show() { ShowAsync().Forget(); }

  /// Each piece's slide in; played backwards, it slides the piece out.
  std::vector<Ref<TweenCUIAnimation>> items;
  /// The same slides, which bring the pieces back after `HideAsync`.
  std::vector<Ref<TweenCUIAnimation>> showItems;
};

}  // namespace zv
