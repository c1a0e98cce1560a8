#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace zv {

class LobbyEventButtons;
class Text;

/// Shows a win's point being multiplied by the streak and jumping into the win-streak button. Its node fills the
/// screen, which takes no taps meanwhile.
class WinStreakPointAnimation final : public Component {
 public:
  explicit WinStreakPointAnimation(Ref<LobbyEventButtons> buttons) : _buttons(std::move(buttons)) {}

  /// `onDone` runs once the button has shown its progress.
  Task<> Play(Action onDone);

 private:
  void Build() override;
  void OnDisable() override { _winStreakSeq.Complete(); }
  Task<> MultiplyPoint(int points);
  Task<> JumpToCrown(Ref<Node> crown);
  void ShowProgress(Action onDone);

  Ref<LobbyEventButtons> _buttons;
  Ref<Node> _blockRaycast;
  Ref<Node> _totalPoint;
  Ref<Text> _txtAddPoint;
  Ref<Text> _txtMultiply;
  Tween _winStreakSeq;
};

}  // namespace zv
