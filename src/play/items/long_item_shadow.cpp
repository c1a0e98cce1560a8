/*
 * Casts the shadow of a long item with two skeletons, each under a host that follows one segment
 * of the visual. The base's `_skeleton` serves as the front one, and `EachSkeleton` adds the rear,
 * so that the base's changes of colour, skin and scale reach both.
 */
#include "play/items/long_item_shadow.h"

#include "board/models/long_item_model.h"
#include "engine/rig/rig.h"

namespace zv {

void LongItemShadow::Build() {
  _frontHost = GetNode().AddChild("front");
  _rearHost = GetNode().AddChild("rear");
  _skeleton = AddSkeleton(*_frontHost, kAnimalRig);
  _rearSkeleton = AddSkeleton(*_rearHost, kCartRig);
}

void LongItemShadow::Init(ZizoVazaItemModel& visual) {
  ItemShadow::Init(visual);
  if (const auto* longVisual = dynamic_cast<ZizoVazaLongItemModel*>(&visual)) {
    _segFront = longVisual->SegFront();
    _segRear = longVisual->SegRear();
  }
}

void LongItemShadow::ReleaseForPool() {
  ItemShadow::ReleaseForPool();
  _segFront = _segRear = nullptr;
}

void LongItemShadow::Follow(const Node& visual) {
  // The segment gives place and rotation; the whole visual gives the scale of the offset.
  if (_segFront) PlaceUnder(*_frontHost, *_segFront, visual);
  if (_segRear) PlaceUnder(*_rearHost, *_segRear, visual);
}

void LongItemShadow::EachSkeleton(const std::function<void(Rig&)>& action) const {
  ItemShadow::EachSkeleton(action);
  action(*_rearSkeleton);
}

}  // namespace zv
