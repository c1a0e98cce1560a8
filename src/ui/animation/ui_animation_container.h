#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "ui/animation/animation_snapshot.h"
#include "ui/animation/one_shot_hooks.h"

namespace zv {

/// Several animations of one UI node, each under a key. A key plays once, in game time, whatever its asset's loops.
class UIAnimationContainer final : public Component {
 public:
  struct AnimationEntry {
    std::string Key;
    AnimationAsset Data;
  };

  /// Of entries with the same key, the first counts.
  explicit UIAnimationContainer(std::vector<AnimationEntry> entries) : _entries(std::move(entries)) {}

  /// Builds every key from the pose that the node has now, as happens when the component is created.
  void Rebuild();
  void RebuildKey(const std::string& key);
  /// The callbacks of an earlier play of that key are dropped. A key with nothing to play calls both at once.
  void Play(const std::string& key, Action onStart = {}, Action onComplete = {});
  void Stop(const std::string& key);
  void StopAll();

  bool HasKey(const std::string& key) const { return !GetAnimations(key).empty(); }
  AnimationList GetAnimations(const std::string& key) const;
  AnimationAsset DataFor(const std::string& key) const;
  const std::vector<AnimationEntry>& Entries() const { return _entries; }

  /// From just before the last play of any key.
  AnimationSnapshot Snapshot;

 private:
  friend class AnimationService;

  void OnCreate() override { Rebuild(); }
  void OnDestroy() override { StopAll(); }
  void CloneTo(Node& node) const override;
  void StartPlaying(const std::string& key, Action onStart, Action onComplete);

  std::vector<AnimationEntry> _entries;
  std::map<std::string, AnimationList> _runtime;
  std::map<std::string, OneShotHooks> _hooks;
};

}  // namespace zv
