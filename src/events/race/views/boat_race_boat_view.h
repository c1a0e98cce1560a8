#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zv {

class Rig;
class Text;

/// A racer's boat or flyer on its straight track, with the number of its steps.
class BoatRaceBoatView final : public Component {
 public:
  /// The track runs across the node's rectangle.
  explicit BoatRaceBoatView(std::string_view rig) : _rigKey(rig) {}

  /// A racer who had already finished is not shown.
  void Initialize(bool isPlayer, int fromProgress, int levelRequire);
  /// `onFinished` runs for a racer who reaches the finish, or had reached it before.
  Routine PlayAsync(int fromProgress, int toProgress, int levelRequire, Action onFinished);

  static bool IsFinished(int progress, int levelRequire) { return levelRequire > 0 && progress >= levelRequire; }
  /// Where on the track, 1 being the finish.
  float GetTargetT(int progress, int levelRequire) const;
  /// Not clamped: a finished racer ends past the finish.
  void SetPosition(float t);
  void SetProgressText(int value);
  /// False for an empty name.
  bool PlayAnimation(std::string_view name, bool loop);
  void PlayStopToIdleAnimation();

  std::string idleAnimationName = "idle";
  std::string stopAnimationName = "stop";
  std::string runAnimationName = "run";
  std::string playerSkin = "player";
  std::string botSkin = "cow";
  /// Seconds from the start to the finish.
  float fullTrackDuration = 1.5f;
  /// How far a racer runs on past the finish, as a fraction of the track.
  float finishOvershoot = 0.35f;

 private:
  void Build() override;
  void Place(float t, int progress);

  std::string _rigKey;
  Ref<Node> _boat;
  Ref<Rig> _skeleton;
  Ref<Node> _currentProgress;
  Ref<Text> _progressText;
};

}  // namespace zv
