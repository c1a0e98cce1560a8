// What an item answers and does by way of its elements.

#include "board/elements/connected/connected_unit.h"
#include "board/elements/covered/covered_unit.h"
#include "board/elements/glass/glass_unit.h"
#include "board/elements/key/key_holder_unit.h"
#include "board/elements/mystery/mystery_unit.h"
#include "play/items/item_controller.h"

namespace zv {

// Keeps the list between calls, because the flag queries below go through it each time. The count
// of components is the only sign of change it looks at. The reference is to the member itself, so
// code that loops over it must not add or remove components and ask again inside the loop.
const std::vector<Ref<ItemElement>>& ZizoVazaItemController::Elements() const {
  const auto& components = GetNode().Components();
  // Stores the new count in the same step as the comparison: with 3 seen and 4 present, the list
  // is rebuilt once and the next call returns it as it is.
  if (std::exchange(_componentsSeen, components.size()) == components.size()) return _elements;
  _elements.clear();
  for (const auto& component : components) {
    if (auto* element = dynamic_cast<ItemElement*>(component.get())) _elements.emplace_back(element);
  }
  return _elements;
}

// Takes the query as a member pointer, so one loop serves all the flags. It stops at the first
// element that says yes, and an item without elements gives false.
bool ZizoVazaItemController::AnyElement(bool (ItemElement::*flag)() const) const {
  return std::ranges::any_of(Elements(), [flag](const Ref<ItemElement>& element) { return (*element.*flag)(); });
}

bool ZizoVazaItemController::IsBlockerActive() const { return AnyElement(&ItemElement::IsBlockingRelease); }

bool ZizoVazaItemController::IsMagnetSuckBlocked() const {
  // Whatever blocks a release blocks the magnet as well, so an element need only answer the second
  // flag for what stops the magnet alone.
  return IsBlockerActive() || AnyElement(&ItemElement::IsBlockingMagnetSuck);
}

bool ZizoVazaItemController::IsClearable() const { return AnyElement(&ItemElement::IsClearable); }

bool ZizoVazaItemController::IsEntryBlocked() const { return AnyElement(&ItemElement::IsBlockingEntry); }

bool ZizoVazaItemController::IsCoverPeelBlocked() const { return AnyElement(&ItemElement::IsBlockingCoverPeel); }

bool ZizoVazaItemController::IsMysteryHidden() const {
  // Looked up by type on the node, not through the cached list.
  const auto* mystery = GetElement<MysteryUnit>();
  return mystery && mystery->IsActive() && !mystery->IsRevealed();
}

bool ZizoVazaItemController::MysteryLinkBack() const {
  const auto* mystery = GetElement<MysteryUnit>();
  return mystery && mystery->LinkBack();
}

ItemColor ZizoVazaItemController::CoverColor() const {
  const auto* cover = GetElement<CoveredUnit>();
  return cover ? cover->CoverColor() : ItemColor::None;
}

ItemColor ZizoVazaItemController::CoveredRealColor() const {
  const auto* cover = GetElement<CoveredUnit>();
  // Unlike CoverColor, this asks whether the cover is active, so the real colour is given only
  // while something hides it.
  return cover && cover->IsActive() ? cover->RealColor() : ItemColor::None;
}

int ZizoVazaItemController::ConnectedGroupId() const {
  const auto* connected = GetElement<ConnectedUnit>();
  // A unit that is present but inactive gives 0 too, the same as an item without one.
  return connected && connected->IsActive() ? connected->GroupId() : 0;
}

void ZizoVazaItemController::RevealMystery() {
  if (auto* mystery = GetElement<MysteryUnit>()) mystery->Reveal();
}

void ZizoVazaItemController::RevealCover(float visualDelay) {
  if (auto* cover = GetElement<CoveredUnit>()) cover->Reveal(visualDelay);
}

void ZizoVazaItemController::ClearConnectedGroup() {
  // Empties the unit on this item alone and leaves the component on the node.
  if (auto* connected = GetElement<ConnectedUnit>()) connected->Clear();
}

void ZizoVazaItemController::TriggerKeyUnlockBroadcast() {
  if (auto* key = GetElement<KeyHolderUnit>()) key->TriggerUnlockBroadcast();
}

void ZizoVazaItemController::PlayShatterFx() {
  if (auto* glass = GetElement<GlassUnit>()) glass->PlayShatterFx();
}

}  // namespace zv
