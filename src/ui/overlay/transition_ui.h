#pragma once

#include "engine/scene/component.h"

namespace zv {

class BackgroundRevealController;

/// The animated cover behind which levels and accounts are switched. There is one; a second destroys its own node.
class TransitionUI final : public Component {
 public:
  /// Where no scene has brought one, one is made.
  static TransitionUI& Instance();

  /// Lets the long frame in which a level is built pass before anything moves.
  int framesBeforeReveal = 2;

  /// The screen is covered, or being covered.
  bool IsCovered() const { return _isCovered; }
  /// From the start of a cover to the end of its reveal.
  bool IsTransitioning() const { return _isTransitioning; }

  /// Does nothing while covered. `instant` leaves out the animation and the sound.
  Task<> CoverAsync(bool instant = false);
  /// Does nothing unless covered, and gives up when a new cover starts.
  Task<> RevealAsync();

 private:
  void Build() override;
  void OnCreate() override;

  Ref<BackgroundRevealController> _reveal;
  bool _isCovered = false;
  bool _isTransitioning = false;
};

}  // namespace zv
