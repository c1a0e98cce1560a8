#pragma once

#include "ui/service/ui_options.h"

namespace zv {

class HandTutorialUI;
class Text;

/// The tutorial's overlay: a hand, a hint and a hole in the dark. `UIService` opens it once, and hides it by
/// deactivating its node. Each showing replaces the last.
class ActivityTutorialHand final : public Activity {
 public:
  void ShowPointerHand(PointerHandOptions options);
  /// Without a hole, and blocking nothing.
  void ShowDragHand(DragHandOptions options);

 private:
  void Build() override;
  /// Keeps clear of the screen point `focus`.
  void ShowHint(std::string hint, Vec2 focus);

  Ref<HandTutorialUI> _handTutorial;
  Ref<Node> _goBlockRaycast;
  Ref<Node> _goCutOut;
  Ref<Node> _cutoutMask;
  Ref<Node> _goTxtHolder;
  Ref<Text> _txtTut;
  Action _clickAction;
};

}  // namespace zv
