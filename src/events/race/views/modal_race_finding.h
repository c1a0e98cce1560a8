#pragma once

#include "engine/navigation/view.h"
#include "engine/tween/tween.h"

namespace zv {

class Text;

/// Stages the drawing of opponents as a search for players, and closes itself. Its argument is the number of racers.
class ModalRaceFinding final : public Modal {
 public:
  /// Ends when the modal has closed, or at once when it could not be opened.
  static Task<> ShowAsync(int maxPlayer);

 private:
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  void DidEnter() override { StartRoutine(RunAsync()); }

  Routine RunAsync();
  Routine CountAsync();
  Routine PlayFoundAsync();
  void SetCount(int count);
  void StartSearch();
  void Snake();

  int _maxPlayer = 1;
  Ref<Text> _count;
  Ref<Node> _magnifier;
  Ref<Node> _pin;
  Ref<Node> _rays;
  Tween _searchTween;
};

}  // namespace zv
