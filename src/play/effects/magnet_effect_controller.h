#pragma once

#include <functional>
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
  /// It is drawn on the UI layer, at that order.
  explicit MagnetEffectController(int sortingOrder) : _sortingOrder(sortingOrder) {}
  /// The game's magnet, on a new child "magnet" of `parent`.
  static MagnetEffectController& Instantiate(Node& parent, int sortingOrder);

  /// The points beside the poles that things are pulled to.
  Ref<Node> LeftPoint;
  Ref<Node> RightPoint;
  /// In seconds: the pop-up, the flight of each pulled thing, the pause after the last arrival, and the shrinking.
  float MagnetAppearScaleDuration = 0.5f;
  float SuckDuration = 1;
  float WaitBeforeShrinkDuration = 0.25f;
  float MagnetShrinkDuration = 0.25f;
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
  /// `canvas` is the one that the magnet is drawn on, if any: what is pulled joins it, where it is on the screen.
  void SuckToMagnet(Node& target, Node* canvas);
  /// Waits for the last arrival to settle, then shrinks away with everything pulled.
  Tween EndEffect();

  int _sortingOrder;
  Ref<Node> _body;
  /// What has reached its pole, or was gone before it could be pulled.
  size_t _arrived = 0;
};

/// Makes one magnet for one use of the booster.
using MagnetEffectTemplate = std::function<MagnetEffectController&(Node& parent, int sortingOrder)>;

}  // namespace zv
