#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/config/item_skin.h"
#include "engine/scene/node.h"

namespace zv {

class Rig;
class ZizoVazaItemModel;
struct RigData;

/// The soft shadow that follows an item's visual, a little below it on the screen. It is a pooled sibling of the item.
class ItemShadow : public Component {
 public:
  virtual void Init(ZizoVazaItemModel& visual);
  /// Stops following, and takes back the skeleton that it was made with.
  virtual void ReleaseForPool();
  void SetSkeleton(std::string_view rigKey, std::string_view skinName);
  void ApplySkin(ZizoVazaItemSkin skin);
  void ApplyShadowColor();

  float WorldOffsetY() const { return _worldOffsetY; }

 protected:
  void Build() override;
  void OnCreate() override;
  void OnStart() override { ApplyShadowColor(); }
  void OnLateUpdate() override;
  virtual void Follow(const Node& visual);
  virtual void EachSkeleton(const std::function<void(Rig&)>& action) const;

  /// The shadow is a copy of the animal's own skeleton, so that it has the animal's ears, tail and feet.
  static constexpr std::string_view kAnimalRig = "animal";
  static constexpr std::string_view kCartRig = "animal_cart";
  static Rig& AddSkeleton(Node& parent, std::string_view rigKey);
  void PlaceUnder(Node& host, const Node& caster, const Node& visual) const;

  Ref<Rig> _skeleton;

 private:
  /// The visual followed; null while pooled.
  Ref<ZizoVazaItemModel> _itemController;
  /// In world units, times the visual's own y scale.
  float _worldOffsetY = -0.1f;
  /// From 0 to 255.
  float _shadowOpacity = 100;
  std::shared_ptr<const RigData> _templateSkeleton;
  std::string _templateSkin;
};

}  // namespace zv
