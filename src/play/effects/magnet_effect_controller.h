#pragma once

#include <vector>

#include "board/storage/slot_table.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

/// The look of the remove-colour booster: a magnet pops up, pulls things onto its poles, and shrinks away with them.
/// One magnet plays once; whoever made it takes back what it has pulled, and then destroys it.
class MagnetEffectController final : public Component {
 public:
  static constexpr float MagnetAppearScaleDuration = 0.5f;
  static constexpr float SuckDuration = 1;
  static constexpr float WaitBeforeShrinkDuration = 0.25f;
  static constexpr float MagnetShrinkDuration = 0.25f;

  /// It is drawn on the UI layer, at that order.
  explicit MagnetEffectController(int sortingOrder) : _sortingOrder(sortingOrder) {}

  /// The points beside the poles that things are pulled to.
  Ref<Node> LeftPoint;
  Ref<Node> RightPoint;
  /// The spread of what is pulled around a pull point.
  float RandomOffsetRadius = 0.5f;
  /// From the position that the magnet is asked to appear at.
  Vec3 SpawnOffset{0};

  /// Both call back once: after the shrinking, or at once for an empty list. Positions are in the world.
  void PlayMagnetEffect(const ItemList& items, Vec3 targetBasePos, Action onComplete);
  void PlayFlightFor(std::vector<Ref<Node>> targets, Vec3 targetBasePos, Action onAllComplete);

 private:
  void Build() override;
  void Play(std::vector<Ref<Node>> targets, Vec3 targetBasePos, Action beforePull, Action onComplete);
  Routine Run(std::vector<Ref<Node>> targets, Action beforePull, Action onComplete);
  void SuckToMagnet(Node& target);
  /// Waits for the last arrival to settle, then shrinks away with everything pulled.
  Tween EndEffect();

  int _sortingOrder;
  Ref<Node> _body;
  /// What has reached its pole, or was gone before it could be pulled.
  size_t _arrived = 0;
};

}  // namespace zv
