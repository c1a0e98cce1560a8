#pragma once

#include <map>
#include <string>

#include "ui/animation/tween_animation_base.h"

namespace zv {

/// Plays named tracks of tween components. The steps of a track follow one another, and the components of a step play
/// together. Different tracks run independently.
class UIAnimationSequencer final : public Component {
 public:
  static constexpr const char* SHOW = "Show";
  static constexpr const char* HIDE = "Hide";

  struct Step {
    float Delay = 0;
    std::vector<Ref<TweenAnimationBase>> Animations;
  };
  struct Track {
    std::string Key;
    std::vector<Step> Steps;
  };

  /// `ignoreTimeScale` is for the delays between steps.
  explicit UIAnimationSequencer(std::vector<Track> tracks, bool ignoreTimeScale = true)
      : _tracks(std::move(tracks)), _ignoreTimeScale(ignoreTimeScale) {}

  /// Ends as `Cancelled` when the track is stopped, restored or played again, or the sequencer is destroyed.
  Task<> PlayAsync(std::string key, CancelToken cancel = {});
  /// `onComplete` is skipped when the play is cancelled.
  Task<> PlayAndForget(std::string key, Action onComplete = {});
  void Play(std::string key, Action onComplete = {}) { PlayAndForget(std::move(key), std::move(onComplete)).Forget(); }
  void Stop(const std::string& key);
  void StopAll();
  /// Stops the track and puts back what its components have changed.
  void Restore(const std::string& key);

  bool HasKey(const std::string& key) const { return FindTrack(key) != nullptr; }
  /// With the assets' loops but not the pauses between them; infinite when one is endless.
  float GetDuration(const std::string& key) const;
  const std::vector<Track>& Tracks() const { return _tracks; }

 private:
  const Track* FindTrack(const std::string& key) const;
  /// Each once, in order of first appearance.
  std::vector<TweenAnimationBase*> ComponentsOf(const std::string& key) const;

  const std::vector<Track> _tracks;
  bool _ignoreTimeScale;
  /// The play in progress of a key, told apart from a later one by its number.
  struct Running {
    CancelSource source;
    int play = 0;
  };

  std::map<std::string, Running> _running;
  int _plays = 0;
};

}  // namespace zv
