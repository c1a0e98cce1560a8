#include "play/items/item_shadow.h"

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

void ItemShadow::Init(ZizoVazaItemModel& visual) { _visual = visual; }

void ItemShadow::ReleaseForPool() {
  _visual = nullptr;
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
  EachSkeleton([this](Rig& rig) { rig.SetColor({0, 0, 0, shadowOpacity / 255}); });
}

void ItemShadow::EachSkeleton(const std::function<void(Rig&)>& action) const { action(*_skeleton); }

void ItemShadow::OnLateUpdate() {
  if (!_visual) return;
  const Node& visual = _visual->GetNode();
  GetNode().SetLocalScale(visual.LocalScale());
  // The art is drawn in item space, and the shadow lives outside the item.
  const Vec3 itemScale = GetNode().Parent() == visual.Parent() ? Vec3(1) : visual.Parent()->LocalScale();
  EachSkeleton([&itemScale](Rig& rig) { rig.GetNode().SetLocalScale(itemScale); });
  Follow(visual);
}

void ItemShadow::Follow(const Node& visual) { PlaceUnder(GetNode(), visual, visual); }

void ItemShadow::PlaceUnder(Node& host, const Node& caster, const Node& visual) const {
  host.SetPosition(Vec2(caster.Position()) + Vec2(0, worldOffsetY * visual.LocalScale().y));
  host.SetRotation(caster.Rotation());
}

}  // namespace zv
