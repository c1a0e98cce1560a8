#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "board/builder/level_builder.h"
#include "board/level/var_urizlevel_data.h"
#include "campaign/level/campaign_service.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "support/game_test.h"

namespace zv {

// Level records in few words. Items are letters, from the back of a box to its gate: Red, Blue, Green, Yellow, Cyan,
// Purple, Orange, White, * for glass and a dot for an empty slot. A small letter is one half of a long item.

std::vector<ItemSlotData> Slots(std::string_view items);
BoxData Pen(std::string_view items = "", int slotCount = 8);
/// The last letter comes out first.
BoxData Barn(std::string_view queue);
/// An expandable holder, with expandable items.
BoxData Pond(std::string_view items, int slotCount);
BoxData ExtraPen();
/// Gives those slots an element; its data is for the caller to set.
BoxData With(BoxData box, ItemElementKind kind, std::initializer_list<int> slots);
/// Gives the box an element that counts: a count locker, a hidden box or a passage.
BoxData Locked(BoxData box, BoxHolderType kind, int count);
/// Lays the boxes round a loop: the first half above it and the rest below, each from left to right.
VarUrizlevelData Farm(std::vector<BoxData> boxes, int capacity = 12);

/// The whole game, with any level record on its real board.
///
///     Play(Farm({Pen("RRRRBBBB"), Pen("BBBBRRRR"), Pen()}));
///     Move(0);
///     EXPECT_EQ(Contents(2), "BBBB....");
class BoardTest : public GameTest {
 protected:
  /// The level that is played unless the record's id is above it. It has no win rush or introduction.
  static constexpr int kQuietLevel = 2;

  /// As a player on the quiet level.
  void BootToLobby();
  /// Boots if need be, and returns once the level takes taps. Called again, it loads in the same scene.
  void Play(VarUrizlevelData level);
  /// Loads the current level again, as a restart does, entering the gameplay scene if need be.
  void Restart();
  void LeaveToLobby();

  /// Touches a box or garage by its index in the record, and runs two frames.
  void Tap(int index);
  /// Runs until no car is leaving, entering, or on its way to a box.
  void Settle();
  void Move(int index) {
    Tap(index);
    Settle();
  }
  /// The two boosters, free of charge and unchecked.
  void Undo();
  void Magnet();

  static CampaignService& Campaign();
  static ZizoVazaGamePlayManager& Manager() { return *Ref(ZizoVazaGamePlayManager::Current()); }
  static const ZizoVazaLevelBuilder& Board() { return Manager().Builder(); }
  static ZizoVazaPathController& Path() { return *Ref(Board().PathCtrl()); }
  static IContainerLike& Container(int index) { return *Ref(Board().ContainerOfRecord(index)); }
  static ZizoVazaBoxController& Box(int index) { return dynamic_cast<ZizoVazaBoxController&>(Container(index)); }
  /// The settled items, a letter for each slot.
  static std::string Contents(int index);
  /// How many of the log's latest lines hold that text.
  static int LogCount(std::string_view text);

  /// Unless this is set before the first `Play`, the player has seen every tutorial.
  bool showsTutorials = false;

 private:
  bool _isBooted = false;
};

}  // namespace zv
