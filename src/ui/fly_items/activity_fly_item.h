#pragma once

#include <memory>
#include <vector>

#include "ui/service/ui_options.h"
#include "ui/service/view_types.h"

namespace zv {

class Image;

/// Sends icons from one point of the screen to another, along curves that bow upwards. Any number of flights may be in
/// the air; their icons come from a pool that only grows.
class ActivityFlyItem final : public Activity {
 public:
  Task<> Play(FlyItemsOptions flight);
  void EnsurePool(int count);

  static Vec2 Bezier(Vec2 a, Vec2 control, Vec2 b, float t);

  /// The pop-in and the flight of each icon, and the wait between the starts of two icons, in seconds; a flight may
  /// override the first two.
  float scaleDuration = 0.15f;
  float duration = 0.65f;
  float stagger = 0.02f;
  /// How far the curve's control point lies above the middle of the way (it always bows upwards), and to either side.
  float controlMinY = 60;
  float controlMaxY = 140;
  float controlRangeX = 80;
  /// The radius of the scatter around the start point.
  float spawnSpread = 30;

 private:
  struct Icon {
    Ref<Image> image;
    bool rented = false;
  };

  void Build() override;
  /// Gives places in the pool.
  std::vector<int> Rent(int count, const Sprite* sprite);
  /// `flight` belongs to the `Play` that awaits this.
  Task<> AnimateOne(int item, int index, const FlyItemsOptions* flight);
  Vec2 ToLocal(Vec2 screen) const;
  void AddBlockers(int change);

  Ref<Node> _container;
  Ref<Node> _blockRaycast;
  std::vector<Icon> _pool;
  int _blockCount = 0;
};

template <>
struct ViewBinding<ActivityType::activity_fly_item> : Binds<ActivityFlyItem> {};

}  // namespace zv
