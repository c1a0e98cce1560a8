/*
 * Builds level records from short letter strings and plays them on the game's real board. Slots
 * turns letters into item data, the box builders wrap it, and Farm places the boxes round a road.
 * Play stores the record under a level id, boots to the lobby if that has not happened yet, and
 * loads it through Restart. Taps and queries then address a box by its index in the record.
 */
#include "support/board_test.h"

#include <cctype>

#include "campaign/boosters/booster_messages.h"
#include "campaign/level/player_campaign_collection.h"
#include "campaign/tutorial/tutorial_collection.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/log.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "playerdata/services/player_service.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// By colour number.
constexpr std::string_view kLetters = "RBGYCPO?W?.??????*";

constexpr float kPenPitch = 7;
constexpr float kRoadY = 5;
/// From the middle of the road to the gates.
constexpr float kVerge = 1.5f;
constexpr Vec2 kBarnSize{7.2f, 8.84f};

// The manager is null until the gameplay scene has one. Taps need both the finished load and a
// campaign that is playing.
bool IsLevelReady() {
  const auto* manager = ZizoVazaGamePlayManager::Current();
  return manager && !manager->IsLoadingLevel() && PlayerService::CampaignService().IsPlaying();
}

}  // namespace

std::vector<ItemSlotData> Slots(std::string_view items) {
  std::vector<ItemSlotData> slots;
  for (const char letter : items) {
    // The position in kLetters is the colour number: 'b' becomes 'B' and gives 1, '.' gives 10 and
    // '*' gives 17. Each character has to occur in kLetters.
    ItemSlotData slot{.color = static_cast<ItemColor>(kLetters.find(static_cast<char>(std::toupper(letter))))};
    if (std::islower(letter)) slot.elementKinds.push_back(ItemElementKind::Long);
    if (slot.color == ItemColor::Glass) slot.elementKinds.push_back(ItemElementKind::Glass);
    slots.push_back(std::move(slot));
  }
  return slots;
}

BoxData Pen(std::string_view items, int slotCount) {
  return {.slotCount = slotCount, .itemSlots = Slots(items), .size = ZizoVazaBoxController::kPlainSize};
}

BoxData Barn(std::string_view queue) {
  // The queue goes to garageSlots and itemSlots stays empty, so With cannot mark a barn's items.
  return {.holderType = BoxHolderType::Barn, .slotCount = 2, .size = kBarnSize, .garageSlots = Slots(queue)};
}

BoxData Pond(std::string_view items, int slotCount) {
  BoxData pond = Pen(items, slotCount);
  pond.holderType = BoxHolderType::Blooming_Stall;
  // Two slots share a row and an odd one gets its own: 8 slots make 4 rows and a height of 14, 5
  // slots make 3 rows and 11.
  const int rows = (slotCount + 1) / 2;
  pond.size.y = static_cast<float>(3 * rows + 2);
  for (ItemSlotData& slot : pond.itemSlots) slot.elementKinds.push_back(ItemElementKind::Expandable);
  return pond;
}

BoxData ExtraPen() { return {.holderType = BoxHolderType::ExtraHolder, .slotCount = 4, .size = {6, 8}}; }

BoxData With(BoxData box, ItemElementKind kind, std::initializer_list<int> slots) {
  // Only slots that the letters spelled out exist here. Pen("RR") has two of them whatever its
  // slotCount, and at() throws for slot 2.
  for (const int slot : slots) box.itemSlots.at(slot).elementKinds.push_back(kind);
  return box;
}

BoxData Locked(BoxData box, BoxHolderType kind, int count) {
  // A passage keeps its count in a field of its own; the other kinds share unlockRequiredCount.
  box.boxElementKinds.push_back(kind);
  (kind == BoxHolderType::Passage ? box.passageCount : box.unlockRequiredCount) = count;
  return box;
}

VarUrizlevelData Farm(std::vector<BoxData> boxes, int capacity) {
  const int count = static_cast<int>(boxes.size());
  // An odd box goes above: 5 boxes make 3 above and 2 below.
  const int above = (count + 1) / 2;
  for (int index = 0; index < count; ++index) {
    const bool isAbove = index < above;
    const int rowLength = isAbove ? above : count - above;
    // Centres each row on x = 0. Two boxes get columns -0.5 and 0.5, so they stand at -3.5 and
    // 3.5; a single one stands at 0.
    const float column = static_cast<float>(isAbove ? index : index - above) - static_cast<float>(rowLength - 1) / 2;
    BoxData& box = boxes[index];
    box.gateDirection = isAbove ? GateDirection::Bottom : GateDirection::Top;
    // Half the height is added so that the gate edge stays at the same distance from the road for
    // any box. A barn 8.84 high has its centre at 5 + 1.5 + 4.42 = 10.92.
    box.worldPosition = {column * kPenPitch, (isAbove ? 1.0f : -1.0f) * (kRoadY + kVerge + box.size.y / 2)};
  }

  // With two or more boxes above, the road ends 6.5 beyond the centre of the outermost one: 10 for
  // two, 13.5 for three. A lone box gets the road of two.
  const float x = static_cast<float>(std::max(above, 2)) * kPenPitch / 2 + 3;
  VarUrizlevelData level{.pathCapacity = capacity,
                         .boxes = std::vector<BoxEntry>(boxes.begin(), boxes.end()),
                         .pathCounterOffset = {0, -1.5f}};
  level.pathWaypoints = std::vector<Vec2>{{-x, -kRoadY}, {x, -kRoadY}, {x, kRoadY}, {-x, kRoadY}};
  return level;
}

CampaignService& BoardTest::Campaign() { return PlayerService::CampaignService(); }

void BoardTest::BootToLobby() {
  // Both records have to be seeded before Boot, because the game reads them from the saved
  // preferences.
  PlayerCampaignCollection campaign;
  campaign.CurrentLevel = kQuietLevel;
  Seed(campaign);
  TutorialCollection tutorials;
  for (const TutorialType type : EnumValues<TutorialType>()) tutorials.TutHasShowed[type] = !showsTutorials;
  Seed(tutorials);
  Boot();
  RunUntil([] { return UIService::GetScreen(ScreenType::screen_main_menu) != nullptr; });
  RunFor(1);
  _isBooted = true;
}

void BoardTest::Play(VarUrizlevelData level) {
  if (!_isBooted) BootToLobby();
  // Ids below kQuietLevel are raised to it, so a record without a higher id replaces that level.
  // The id is copied because the record is moved away on the next line.
  const int id = level.id = std::max(level.id, kQuietLevel);
  PlayerService::RemoteLevels()[id] = std::make_shared<const VarUrizlevelData>(std::move(level));
  Campaign().SetLevel(id);
  Restart();
}

// Hides GameTest::Restart: this one stays in the running game and only loads the level again.
void BoardTest::Restart() {
  UIService::CloseAllModals();
  // A current manager means that the gameplay scene is already open, so the level loads in place.
  // Otherwise the scene has to be entered first.
  if (ZizoVazaGamePlayManager::Current()) {
    Await(UIService::CloseActivity(ActivityType::activity_time_up, false));
    Campaign().LoadLevel(Campaign().GetCurrentLevelId());
  } else {
    Await(NavigationHelper::GotoGamePlay());
    Step();
  }
  RunUntil(IsLevelReady);
  Step(2);
  // Closes what the load itself has opened, which the call at the top came too early for.
  if (!showsTutorials) UIService::CloseAllModals();
}

void BoardTest::LeaveToLobby() {
  Campaign().ReturnToLobby();
  Await(NavigationHelper::GotoLobby());
}

void BoardTest::Tap(int index) {
  // The driver taps in screen coordinates, so the collider's centre goes through the main camera.
  // The cast throws if the container is not a ContainerController.
  const Vec2 center = dynamic_cast<ContainerController&>(Container(index)).Collider().WorldCenter();
  GetDriver().Tap(Camera::Main().WorldToScreen(center));
}

void BoardTest::Settle() {
  // An item that circles on the path without a box does not count, or a board with such an item
  // would keep Settle waiting until RunUntil throws.
  const auto isUnderWay = [](const ItemRef& item) {
    return item->State() == ItemState::Entering || (item->IsOnPath() && item->AssignedBox());
  };
  RunUntil([&] {
    return std::ranges::none_of(Board().AllContainers(), &IContainerLike::IsReleasing) &&
           std::ranges::none_of(Board().ActiveItems(), isUnderWay);
  });
}

void BoardTest::Undo() { WorldMessenger::Pub(UseBoosterMessage{BoosterType::UNDO}); }

void BoardTest::Magnet() { Manager().ExecuteRemoveItemBooster(Manager().GetNode()); }

std::string BoardTest::Contents(int index) {
  const IContainerLike& container = Container(index);
  // Slots that no item claims keep their dot. A negative index means no slot, as for the rear of a
  // short item. A long red item in slots 0 and 2 of four reads "r.r.".
  std::string letters(container.MaxSlots(), '.');
  for (const ItemRef& item : container.Items()) {
    const char letter = kLetters.at(static_cast<int>(item->Color()));
    for (const int slot : {item->AssignedSlotIdx(), item->AssignedRearSlotIdx()}) {
      if (slot >= 0) letters.at(slot) = item->IsLongItem() ? static_cast<char>(std::tolower(letter)) : letter;
    }
  }
  return letters;
}

int BoardTest::LogCount(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(Log::Recent(), [text](const LogLine& line) { return line.text.contains(text); }));
}

}  // namespace zv
