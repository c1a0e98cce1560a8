#include "play/items/item_shadow.h"

#include "board/builder/level_builder.h"
#include "board/models/item_model.h"
#include "engine/rig/rig.h"

namespace zv {

Rig& ItemShadow::AddSkeleton(Node& parent, std::string_view rigKey) {
  Rig& skeleton = parent.AddChild("skeleton").Add<Rig>(rigKey);
  skeleton.SetSortingOrder(ZizoVazaItemModel::kShadowOrder);
  return skeleton;
}

void ItemShadow::Build() { _skeleton = AddSkeleton(GetNode(), kAnimalRig); }

void ItemShadow::OnCreate() {
  _templateSkeleton = _skeleton->Data();
  _templateSkin = _skeleton->Skin();
}

// The art is drawn in item space and the shadow lives beside the item, so its skeletons carry the board's item scale,
// which the item's object carries. A scale set on the item's object later, as an undo return's shrink, is not copied.
void ItemShadow::Init(ZizoVazaItemModel& visual) {
  _itemController = visual;
  EachSkeleton([](Rig& rig) { rig.GetNode().SetLocalScale(ZizoVazaLevelBuilder::ItemScale()); });
}

void ItemShadow::ReleaseForPool() {
  _itemController = nullptr;
  if (_skeleton->Data() != _templateSkeleton) _skeleton->SetData(_templateSkeleton, _templateSkin);
}

void ItemShadow::SetSkeleton(std::string_view rigKey, std::string_view skinName) {
  _skeleton->SetData(rigKey, skinName);
  ApplyShadowColor();
}

void ItemShadow::ApplySkin(ZizoVazaItemSkin skin) {
  EachSkeleton([skin](Rig& rig) { rig.SetSkin(ZizoVazaItemSkinNames::NameOf(skin)); });
}

void ItemShadow::ApplyShadowColor() {
  EachSkeleton([this](Rig& rig) { rig.SetColor({0, 0, 0, _shadowOpacity / 255}); });
}

void ItemShadow::EachSkeleton(const std::function<void(Rig&)>& action) const { action(*_skeleton); }

void ItemShadow::OnLateUpdate() {
  if (!_itemController) return;
  const Node& visual = _itemController->GetNode();
  GetNode().SetLocalScale(visual.LocalScale());
  Follow(visual);
}

void ItemShadow::Follow(const Node& visual) { PlaceUnder(GetNode(), visual, visual); }

void ItemShadow::PlaceUnder(Node& host, const Node& caster, const Node& visual) const {
  host.SetPosition(Vec2(caster.Position()) + Vec2(0, _worldOffsetY * visual.LocalScale().y));
  host.SetRotation(caster.Rotation());
}

}  // namespace zv
