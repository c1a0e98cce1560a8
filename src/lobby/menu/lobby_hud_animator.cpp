#include "lobby/menu/lobby_hud_animator.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace zv {

Node& LobbyHudAnimator::Add(Node& piece, Vec2 hiddenOffset) {
  _pieces.push_back({piece, piece.AnchoredPosition(), piece.AnchoredPosition() + hiddenOffset});
  return piece;
}

Task<> LobbyHudAnimator::Slide(bool hide, CancelToken cancel) {
  _slide.Stop();
  _slide = Sequence(*this);
  for (const Piece& piece : _pieces) {
    if (!piece.node->IsActiveSelf()) continue;
    _slide.Join(tween::AnchoredMove(*piece.node, hide ? piece.hidden : piece.shown, kDuration)
                    .Eased(hide ? Ease::InCubic : Ease::OutCubic));
  }
  co_await _slide.Finished(std::move(cancel));
}

}  // namespace zv
