#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace zv {

/// Slides the pieces of a heads-up layer off the screen and back. Inactive pieces stay where they are.
class LobbyHudAnimator final : public Component {
 public:
  static constexpr float kDuration = 0.35f;

  /// `piece` rests where it is now, and hides that far from there.
  Node& Add(Node& piece, Vec2 hiddenOffset);

  Task<> HideAsync(CancelToken cancel = {}) { return Slide(true, std::move(cancel)); }
  Task<> ShowAsync(CancelToken cancel = {}) { return Slide(false, std::move(cancel)); }
  void Hide() { HideAsync().Forget(); }
  void Show() { ShowAsync().Forget(); }

 private:
  struct Piece {
    Ref<Node> node;
    Vec2 shown;
    Vec2 hidden;
  };

  Task<> Slide(bool hide, CancelToken cancel);

  std::vector<Piece> _pieces;
  Sequence _slide;
};

}  // namespace zv
