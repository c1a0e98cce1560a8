#pragma once

#include <vector>

#include "ui/service/ui_options.h"
#include "ui/service/view_types.h"

namespace zv {

class CanvasGroup;
class HandTutorialUI;
class Text;

/// The tutorial's overlay: a hand, a hint and a hole in the dark. `UIService` opens it once, and hides it by
/// deactivating its node. Each showing replaces the last. It stands above every modal, so while a modal opened after
/// the showing is up it steps aside: unseen and letting touches through, with its step still waiting.
class ActivityTutorialHand final : public Activity {
 public:
  void ShowPointerHand(PointerHandOptions options);
  /// Without a hole, and blocking nothing.
  void ShowDragHand(DragHandOptions options);

 private:
  void Build() override;
  void OnUpdate() override;
  void GiveWayToNewModals();
  /// The modals of both modal layers.
  static std::vector<Ref<View>> OpenModals();
  /// Keeps clear of the screen point `focus`.
  void ShowHint(std::string hint, Vec2 focus);

  Ref<HandTutorialUI> _handTutorial;
  Ref<Node> _goBlockRaycast;
  Ref<Node> _goCutOut;
  Ref<Node> _cutoutMask;
  Ref<Node> _goTxtHolder;
  Ref<Text> _txtTut;
  Action _clickAction;
  Ref<CanvasGroup> _group;
  /// Those that were up when the hand was shown, over which it was meant to point.
  std::vector<Ref<View>> _modalsBelow;
};

template <>
struct ViewBinding<ActivityType::activity_tutorial_hand> : Binds<ActivityTutorialHand> {};

}  // namespace zv
