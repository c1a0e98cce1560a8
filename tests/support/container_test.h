#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/catalog/catalog.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/connected/connected_unit.h"
#include "board/elements/item_element.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/sorting_layers.h"
#include "play/containers/box_controller.h"
#include "play/items/long_item_controller.h"
#include "play/messages/board_messages.h"
#include "support/platform_test.h"

namespace zv {

/// Gives an item whichever flags a test needs.
struct FlagElement final : ItemElement {
  bool blocksRelease = false;
  bool blocksEntry = false;
  bool clearable = false;

  bool IsBlockingRelease() const override { return blocksRelease; }
  bool IsBlockingEntry() const override { return blocksEntry; }
  bool IsClearable() const override { return clearable; }
  void OnClear() override {}
};

/// Boxes with bare items, and no path. A box is written as its rows from the gate, such as "R. BB G": R, B, G and Y are
/// colours, "." is a free slot, and a lower-case letter is half of a long item.
class ContainerTest : public PlatformTest, public Tracked {
 protected:
  using Item = ZizoVazaItemController;
  static constexpr std::string_view kColors = "RBGY";
  static constexpr std::string_view kLongColors = "rbgy";
  static constexpr float kLaneSpacing = 2.4f;
  static constexpr float kRowSpacing = 3;

  ContainerTest() {
    SortingLayers::Define();
    RegisterBoard();
    RegisterConfigs();
    RegisterPlay();
    ConfigService::Register(ZizoVazaConfig{});
    WorldMessenger::Sub<BoxCompletedMessage>(
        this, [this](const BoxCompletedMessage& message) { completions.push_back(message.Color); });
  }

  template <class T = Item>
  T& MakeItem(ItemColor color) {
    T& item = level.AddChild("item").Add<T>();
    item.SetSortColor(color, false);
    return item;
  }

  static void Configure(ZizoVazaBoxController& box, int slotCount, GateDirection gate = GateDirection::Top,
                        bool extra = false) {
    box.SetDataSize(ZizoVazaBoxController::kPlainSize);
    box.ConfigureForLevel(slotCount, gate, kLaneSpacing, kRowSpacing, slotCount, extra, false, Vec2(0));
  }

  ZizoVazaBoxController& MakeBox(std::string rows, GateDirection gate = GateDirection::Top, bool extra = false) {
    std::erase(rows, ' ');
    const std::string slots(rows.rbegin(), rows.rend());
    auto& box = level.AddChild("box").Add<ZizoVazaBoxController>();
    Configure(box, static_cast<int>(slots.size()), gate, extra);
    for (int slot = 0; slot < box.MaxSlots(); ++slot) {
      if (slots[slot] == '.' || box.GetReservation(slot)) continue;
      if (const std::size_t color = kColors.find(slots[slot]); color != kColors.npos) {
        box.PlaceItemDirectly(MakeItem(static_cast<ItemColor>(color)), slot);
      } else {
        const auto longColor = static_cast<ItemColor>(kLongColors.find(slots[slot]));
        box.PlaceItemDirectlyLong(MakeItem<ZizoVazaLongItemController>(longColor), slot + 2, slot);
      }
      Item& item = *box.GetReservation(slot);
      item.GetNode().SetLocalPosition(item.GetParkTargetLevelPos(box));
    }
    return box;
  }

  /// Also checks that every item knows the slots that it owns.
  static std::string Rows(const ZizoVazaBoxController& box) {
    std::string rows;
    for (int slot = box.MaxSlots() - 1; slot >= 0; --slot) {
      const Item* item = box.GetReservation(slot);
      EXPECT_TRUE(!item || item->AssignedSlotIdx() == slot || item->AssignedRearSlotIdx() == slot) << slot;
      rows += item ? (item->IsLongItem() ? kLongColors : kColors)[static_cast<int>(item->Color())] : '.';
      if (slot > 0 && (box.MaxSlots() - slot) % 2 == 0) rows += ' ';
    }
    return rows;
  }

  static FlagElement& Flags(const IContainerLike& box, int slot) {
    return box.GetReservation(slot)->GetOrAddElement<FlagElement>();
  }
  static void Connect(const IContainerLike& box, int groupId, const std::vector<int>& slots) {
    for (const int slot : slots) box.GetReservation(slot)->GetOrAddElement<ConnectedUnit>().Apply(groupId);
  }

  /// A new item that has reserved a slot and is on its way.
  Item& Send(ZizoVazaBoxController& box, ItemColor color) {
    Item& item = MakeItem(color);
    item.SetState(ItemState::OnPath);
    if (int slot = -1; box.TryReserveEmptySlot(item, slot)) item.AssignTarget(box, slot);
    return item;
  }

  Node& level = Node::Create("Level");
  /// The colour of each `BoxCompletedMessage` so far.
  std::vector<ItemColor> completions;
};

}  // namespace zv
