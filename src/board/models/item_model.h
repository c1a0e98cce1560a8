#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/config/item_skin.h"
#include "board/level/level_enums.h"
#include "board/models/sorting_defaults.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace zv {

class ItemShadow;
class ParticleSystem;
class Rig;
class TweenWorldAnimation;
struct RigData;
struct UIAnimationData;

/// How an item looks: the animal, its dust and its ripples. It decides nothing; the item and its elements tell it what
/// to show. Its nodes are the visual, `Body` in that, and `Anim` in that, all heading +y.
class ZizoVazaItemModel : public Component {
 public:
  /// Sorting orders before a row's offset is added. What an item wears goes above `kAnimalOrder`.
  static constexpr int kShadowOrder = 4;
  static constexpr int kGroundFxOrder = 6;
  static constexpr int kAnimalOrder = 10;

  /// Dresses it as the colour's animal; it keeps its skin when the colour has none.
  void Init(ItemColor color);
  void ResetForPool();

  Node& Body() const { return *_body; }
  /// The main skeleton's node, which reactions move, and the node that holds it.
  Node& Anim() const;
  Node& AnimParent() const { return *Anim().Parent(); }
  float ForwardOffsetDegrees() const { return _forwardOffsetDegrees; }

  // Skeletons.

  void ApplySkin(ZizoVazaItemSkin skin);
  /// Gives the main skeleton the rig of that key, and plays idle.
  void SetSkeleton(std::string_view rigKey, std::string_view skinName);
  void ResetSkeleton();
  /// They stay hidden until every hider has shown them again. `hider` is one or more bits.
  void SetSkeletonsHidden(int hider, bool hidden);
  void TintSkeletons(Color color);

  // Animation.

  /// A clip that is playing already is not restarted.
  void PlayIdle();
  void PlayRun();
  bool IsRunAnim() const;
  void PauseAnimation() { SetPaused(true); }
  void ResumeAnimation() { SetPaused(false); }
  /// A follower idles, runs and pauses with the animal.
  void RegisterFollower(Rig* follower);
  void UnregisterFollower(Rig* follower);
  /// Replaces a reaction that is playing, whose callback is dropped. Without data `onComplete` runs at once.
  void PlayReaction(std::shared_ptr<UIAnimationData> data, Action onComplete = {});
  void PlayRevealPulse();

  // Sorting.

  void SetSorting(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace = false) {
    _sortingDefaults.Apply(layerName, order, isReplace);
  }
  void ResetDefaultSortingLayer() { _sortingDefaults.Restore(); }
  void CaptureSortingDefaults() { _sortingDefaults.Capture(GetNode()); }

  // Effects.

  /// Only for a shadow that is part of the visual; the pooled one belongs to the item.
  void SetShadowActive(bool active);
  void SetTrailActive(bool active);
  void PlayStartFX();
  void StopAllFX();
  void PlayWaterIdle();
  void PlayWaterRun();
  void PlayWaterDisappear();
  void StopWaterFX();

 protected:
  void Build() override;
  void OnCreate() override;
  /// Makes the nodes under the visual.
  virtual void BuildParts();
  virtual void ForEachSkeleton(const std::function<void(Rig&)>& action) const;

  /// The animal and its ripples.
  void AddAnimal(Node& parent);
  /// The dust that is kicked up behind `parent`.
  void AddDust(Node& parent);
  /// A body under `parent` that holds a rig.
  static Rig& AddSkeleton(Node& parent, std::string_view rigKey, int order);

 private:
  void ForEachAnimated(const std::function<void(Rig&)>& action) const;
  void SetPaused(bool paused);
  void RestoreReaction();
  void OnReactionComplete();
  Routine RevealPulse();
  void StopRevealPulse();

  Ref<Rig> _skeleton;
  Ref<Node> _body;
  int _hiders = 0;
  std::shared_ptr<const RigData> _defaultData;
  std::string _defaultSkin;
  Ref<ItemShadow> _shadow;
  Ref<ParticleSystem> _startFx;
  Ref<ParticleSystem> _trailFx;
  Ref<Rig> _water;
  Ref<Rig> _waterTrail;
  SortingDefaults _sortingDefaults;
  float _forwardOffsetDegrees = 0;
  Ref<TweenWorldAnimation> _reaction;
  Action _onReactionComplete;
  bool _paused = false;
  std::vector<Ref<Rig>> _followers;
  RoutineHandle _pulse;
  /// Set from the start of a pulse until it has been undone.
  std::optional<Vec3> _scaleBeforePulse;
};

}  // namespace zv
