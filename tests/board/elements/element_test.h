#pragma once

#include <algorithm>

#include "board/elements/covered/covered_unit.h"
#include "board/elements/frozen/frozen_unit.h"
#include "core/config/app_config_loader.h"
#include "engine/audio/sound_manager.h"
#include "play/items/item_templates.h"
#include "support/container_test.h"

namespace zv {

/// Boxes and items with the shipped art and tuning.
class ElementTest : public ContainerTest {
 protected:
  using Box = ZizoVazaBoxController;

  ElementTest() { Await(AppConfigLoader::LoadAllAsync()); }

  /// An item with its animal, in a slot of `box`.
  Item& Place(Box& box, int slot, ItemColor color) {
    Node& node = level.AddChild("item");
    BuildItem(node);
    Item& item = *node.Get<Item>();
    item.Initialize(color);
    box.PlaceItemDirectly(item, slot);
    node.SetLocalPosition(box.GetSlotLevelPos(slot));
    return item;
  }
  /// A long item with its animals, in the slots `front` and `rear` of one lane of `box`.
  Item& PlaceLong(Box& box, int front, int rear, ItemColor color) {
    Node& node = level.AddChild("long_item");
    BuildLongItem(node);
    Item& item = *node.Get<Item>();
    item.Initialize(color);
    box.PlaceItemDirectlyLong(item, front, rear);
    node.SetLocalPosition(item.GetParkTargetLevelPos(box));
    return item;
  }

  template <class Element, class... Data>
  Element& MakeBoxWith(const std::string& rows, Data... data) {
    Element& element = MakeBox(rows).GetOrAddElement<Element>();
    element.Apply(data...);
    return element;
  }

  static FrozenUnit& Freeze(Item& item, int durability) {
    auto& ice = item.GetOrAddElement<FrozenUnit>();
    ice.Apply(durability, true, Vec3(0));
    return ice;
  }

  static void Complete(ItemColor color) { WorldMessenger::Pub(BoxCompletedMessage{nullptr, color}); }
  static void RemoveByMagnet(ItemColor color, int slots, int boxes = 1) {
    WorldMessenger::Pub(RemoveItemCompletionMessage{color, slots, boxes});
  }

  /// Whether a node of that name below the component's is in view.
  static bool Shows(const Component& owner, std::string_view name) {
    const Node* node = owner.GetNode().Find(name);
    return node && node->IsActiveInHierarchy();
  }
  /// Since the last call.
  int TimesPlayed(const std::string& sound) {
    Step(3);
    return static_cast<int>(std::ranges::count(SoundManager::TakePlayedEffects(), sound));
  }
};

}  // namespace zv
