#pragma once

#include "core/types/resource_item.h"
#include "engine/scene/component.h"

namespace zv {

class Image;
class Text;

/// One reward: its icon over its amount. 200 by 208; the parts follow the node's size.
///
///     parent.AddChild("prize").Add<ItemReward>().SetData(reward);
class ItemReward : public Component {
 public:
  static constexpr float kWidth = 200;
  static constexpr float kHeight = 208;

  /// It floats free, unless it is `onTile`.
  explicit ItemReward(bool onTile = false) : _onTile(onTile) {}

  void SetData(const ResourceItem& item);
  /// With a plus sign before the amount.
  void SetDataShortReward(const ResourceItem& item);

  virtual void LoadValue(const ResourceItem& item, bool addPlus);
  virtual void LoadIcon(ResourceType type, int id);

  Ref<Image> icon;
  Ref<Text> valueText;
  /// The number on a heart.
  Ref<Text> txtCenter;
  bool showSpecialUnlimitedHeart = false;

 protected:
  /// An override calls this one.
  void Build() override;

 private:
  void OnLayout() override;

  bool _onTile;
};

}  // namespace zv
