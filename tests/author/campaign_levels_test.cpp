/*
 * Checks the packaged campaign as a whole: its authoring rules, its agreement with the config
 * tables, its variety, and how often model players win it. The levels are loaded once and shared
 * read-only by the tests, while the tables are parsed from the content files where they are
 * needed. Small helpers reduce a level to its animals, its elements or its colour counts, and the
 * tests compare these with the rules. The win-rate tests play many simulated games from fixed
 * seeds, with margins for chance. The last test spoils a copy of level 1 to show that the layout
 * check notices.
 */
#include <array>
#include <map>
#include <ranges>
#include <set>

#include <gmock/gmock.h>

#include "author/board_geometry.h"
#include "author/campaign_plan.h"
#include "author/level_maker.h"
#include "author/model_players.h"
#include "engine/assets/content_path.h"
#include "engine/base/random.h"
#include "engine/serial/json.h"

namespace zv::author {
namespace {

using Kind = ItemElementKind;

// Loaded on first use and kept in id order, so level `id` sits at index `id - 1`. Several tests
// rely on that.
const std::vector<VarUrizlevelData>& Levels() {
  static const std::vector<VarUrizlevelData> levels = [] {
    std::vector<VarUrizlevelData> all;
    for (int id = 1; id <= kLastLevel; ++id) all.push_back(LevelSource::OfPackagedLevel(id).level);
    return all;
  }();
  return levels;
}

Value Config(const std::string& name) { return ParseJson(RequireFile(ContentFile("config", name, ".json"))); }

// Returns copies in slot order, from the back of the pen to the gate, with empty slots dropped. A
// barn keeps its animals in `garageSlots`, so reading `itemSlots` there would miss them.
std::vector<ItemSlotData> AnimalsOf(const BoxData& box) {
  std::vector<ItemSlotData> slots = box.holderType == BoxHolderType::Barn ? box.garageSlots : box.itemSlots;
  std::erase_if(slots, [](const ItemSlotData& slot) { return slot.IsEmpty(); });
  return slots;
}

/// Built and played alike, so none of them is an element of its own.
bool IsPlainKind(BoxHolderType kind) {
  using enum BoxHolderType;
  return kind == Default || kind == Cache || kind == KeyHolderUnit;
}

/// By their names in the new-element table.
std::set<std::string> ElementsOf(const VarUrizlevelData& level) {
  using enum BoxHolderType;
  static const std::map<BoxHolderType, std::string> kOfBoxes{{ExtraHolder, "Extra_Box"},
                                                             {Barn, "Barn"},
                                                             {Blooming_Stall, "Blooming_Stall"},
                                                             {Curtain, "Curtain"},
                                                             {Glass_Stall, "Glass_Stall"},
                                                             {Colored_Stall, "Colored_Stall"},
                                                             {PadLockHolder, "Lock_and_Key"},
                                                             {Surprise_Crate, "Surprise_Crate"},
                                                             {Passage, "Passage"}};
  // Some names appear in both tables: a padlock and the animal with its key count as one element,
  // and so do a blooming stall and its expandable animals.
  static const std::map<Kind, std::string> kOfAnimals{
      {Kind::Mystery, "Mystery_Animal"}, {Kind::KeyHolder, "Lock_and_Key"},    {Kind::Frozen, "Frozen"},
      {Kind::Screw, "Captured_Animal"},  {Kind::Long, "Cart_Animal"},          {Kind::Covered, "Towel"},
      {Kind::Connected, "Connect"},      {Kind::Expandable, "Blooming_Stall"}, {Kind::Glass, "Glass_Animal"}};
  std::set<std::string> elements;
  for (const BoxData& box : level.PresentBoxes()) {
    // `at` throws for a kind that has no name in the table, so a new kind cannot slip through
    // uncounted.
    if (!IsPlainKind(box.holderType)) elements.insert(kOfBoxes.at(box.holderType));
    for (const BoxHolderType kind : box.boxElementKinds) elements.insert(kOfBoxes.at(kind));
    for (const ItemSlotData& animal : AnimalsOf(box)) {
      for (const Kind kind : animal.elementKinds) elements.insert(kOfAnimals.at(kind));
    }
  }
  return elements;
}

// Counts slots by colour over the whole level, barns included, since a flock may be spread over
// several boxes. A colour whose count is not a multiple of `kPenSlots` would leave animals that
// can never fill a pen.
void ExpectWholeFlocks(const VarUrizlevelData& level) {
  std::map<ItemColor, int> slots;
  std::map<ItemColor, int> cartSlots;
  for (const BoxData& box : level.PresentBoxes()) {
    for (const ItemSlotData& animal : AnimalsOf(box)) {
      ++slots[animal.color];
      cartSlots[animal.color] += animal.HasElement(Kind::Long) ? 1 : 0;
    }
  }
  // `count` gives 1 if glass animals are present and 0 if not, so the limit is ten colours besides
  // glass.
  EXPECT_LE(slots.size() - slots.count(ItemColor::Glass), 10U);
  for (const auto& [color, count] : slots) {
    EXPECT_EQ(count % kPenSlots, 0) << NameOf(color);
    EXPECT_EQ(cartSlots[color] % 4, 0) << NameOf(color);
  }
}

bool HasExpandableHolder(const VarUrizlevelData& level) {
  return std::ranges::any_of(level.PresentBoxes(),
                             [](const BoxData& box) { return box.holderType == BoxHolderType::Blooming_Stall; });
}

// Checks one box as it stands before the first tap. The whole level is passed too, because an
// expandable animal needs a blooming stall that may be another box.
void ExpectFairStart(const VarUrizlevelData& level, const BoxData& box) {
  const std::vector<ItemSlotData> animals = AnimalsOf(box);
  EXPECT_GT(box.size.x, 0);
  EXPECT_GT(box.size.y, 0);
  for (const ItemSlotData& animal : animals) {
    if (animal.HasElement(Kind::Screw)) EXPECT_TRUE(IsPlainKind(box.holderType)) << NameOf(box.holderType);
    if (animal.HasElement(Kind::Expandable)) EXPECT_TRUE(HasExpandableHolder(level));
  }
  if (box.holderType == BoxHolderType::Barn) {
    for (const ItemSlotData& animal : animals) EXPECT_THAT(animal.elementKinds, testing::IsEmpty());
  } else if (IsPlainKind(box.holderType) && !animals.empty()) {
    EXPECT_EQ(box.slotCount, kPenSlots);
    // The leading row is the two animals nearest the gate.
    for (const ItemSlotData& animal : animals | std::views::reverse | std::views::take(2)) {
      EXPECT_FALSE(animal.HasElement(Kind::Mystery));
    }
    // A pen full of one colour would be finished before play begins. The branch condition rules
    // out an empty list, on which `front` would be undefined.
    EXPECT_LT(std::ranges::count(animals, animals.front().color, &ItemSlotData::color), kPenSlots);
  }
}

TEST(CampaignLevels, KeepTheAuthoringRules) {
  for (const VarUrizlevelData& level : Levels()) {
    // The helpers do not know which level they are given, so the trace adds its key to their
    // failure messages.
    SCOPED_TRACE(LevelAssetKey(level.id));
    EXPECT_EQ(FindLayoutFault(level), std::nullopt);
    ExpectWholeFlocks(level);
    for (const BoxData& box : level.PresentBoxes()) ExpectFairStart(level, box);
    // Extra boxes are left out of the count, so a level may have 14 others and still hold one.
    const auto boxes = std::ranges::count_if(
        level.PresentBoxes(), [](const BoxData& box) { return box.holderType != BoxHolderType::ExtraHolder; });
    EXPECT_THAT(boxes, testing::AllOf(testing::Ge(3), testing::Le(14)));
  }
}

/// However the first taps go, a tap is left that does not lose at once.
TEST(CampaignLevels, SetNoTrapInTheFirstTaps) {
  for (const VarUrizlevelData& level : Levels()) EXPECT_FALSE(HasEarlyDeadEnd(level)) << LevelAssetKey(level.id);
}

TEST(CampaignLevels, AgreeWithTheCampaignTable) {
  const Value rows = Config("Campaign.Model.DataCsv.CampaignConfigData")["levelInfoDict"];
  // With equal sizes and a matching row found for each level below, there is no room for a stray
  // row in the table.
  ASSERT_EQ(rows.AsMap().size(), Levels().size());
  for (const VarUrizlevelData& level : Levels()) {
    const Value& row = rows[std::to_string(level.id)];
    EXPECT_EQ(row["level"], Value(level.id));
    EXPECT_EQ(row["difficulty"], Value(NameOf(level.difficulty))) << LevelAssetKey(level.id);
  }
}

// Walks the levels in campaign order and notes where each element first appears, then compares
// that with the table that announces them. A level that adds something new may hold no other
// element, not even a known one, apart from the extra box.
TEST(CampaignLevels, BringInEachElementAloneAtTheLevelThatAnnouncesIt) {
  std::map<std::string, int> firstLevels;
  for (const VarUrizlevelData& level : Levels()) {
    std::set<std::string> elements = ElementsOf(level);
    const std::size_t known = firstLevels.size();
    for (const std::string& element : elements) firstLevels.try_emplace(element, level.id);
    // Erased only after the first levels are noted, so the extra box still has its entry for the
    // table check. A level with an extra box, ice and a first towel is left with two elements and
    // fails.
    elements.erase("Extra_Box");
    if (firstLevels.size() > known) EXPECT_LE(elements.size(), 1U) << LevelAssetKey(level.id);
  }

  const Value rows = Config("Campaign.Model.DataCsv.NewElementConfigData")["unlockNewElements"];
  // Compared before the loop, because `firstLevels[element]` adds an entry with level 0 when no
  // level holds the element.
  EXPECT_EQ(rows.AsArray().size(), firstLevels.size());
  for (const Value& row : rows.AsArray()) {
    const std::string element = row["elementType"].AsText();
    EXPECT_EQ(row["unlockLevel"], Value(firstLevels[element])) << element;
  }
}

TEST(CampaignLevels, HoldEveryKindOfBoxSomewhere) {
  std::set<BoxHolderType> kinds;
  for (const VarUrizlevelData& level : Levels()) {
    for (const BoxData& box : level.PresentBoxes()) {
      kinds.insert(box.holderType);
      kinds.insert(box.boxElementKinds.begin(), box.boxElementKinds.end());
    }
  }
  // Goes through the enum itself, so a kind added there fails here until some level uses it, as a
  // holder or as a box element.
  for (const BoxHolderType kind : EnumValues<BoxHolderType>()) EXPECT_TRUE(kinds.contains(kind)) << NameOf(kind);
}

/// A loop level is drawn from the levels past `levelstart` that are not among the last 20 won, so each difficulty needs
/// more than 20 of them.
TEST(CampaignLevels, AreAllDifferentAndFillEveryLoopPool) {
  const int loopStart = Config("DefaultRemoteConfigData")["loopLevelRemoteConfig"]["levelstart"].AsInt();
  std::set<std::vector<std::vector<ItemColor>>> deals;
  std::map<DifficultyType, int> pools;
  for (const VarUrizlevelData& level : Levels()) {
    // One list of colours for each box, in slot order. Positions and element kinds are left out,
    // so levels that differ in nothing else count as the same.
    std::vector<std::vector<ItemColor>> deal;
    for (const BoxData& box : level.PresentBoxes()) {
      std::ranges::transform(AnimalsOf(box), std::back_inserter(deal.emplace_back()), &ItemSlotData::color);
    }
    // Sorting the boxes makes their order irrelevant: {{red, blue}, {green}} and {{green}, {red,
    // blue}} become the same deal.
    std::ranges::sort(deal);
    EXPECT_TRUE(deals.insert(deal).second) << LevelAssetKey(level.id);
    if (level.id > loopStart) ++pools[level.difficulty];
  }
  // Exactly three difficulties must occur past the loop start, with at least 21 levels each. The
  // level at `levelstart` itself is not counted.
  EXPECT_THAT(pools, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Pair(testing::_, testing::Gt(20)))));
}

/// A sample of the campaign: the aims are met level by level in docs/levels.md, with many more games.
TEST(CampaignLevels, APlanningPlayerWinsAsOftenAsEachDifficultyAims) {
  constexpr int kEveryNth = 11;
  constexpr int kGames = 60;
  // The planner's games are dear, and it wins nearly every normal one.
  constexpr int kPlanningGamesOfNormalLevels = 6;
  // The same generator is handed to all the plays in turn, so adding, removing or reordering a
  // play can shift the results of those after it.
  Random dice(1);
  // Wins of the planning, careful and random players, and the levels counted.
  std::map<DifficultyType, std::array<float, 4>> counts;
  // Takes levels 11, 22, 33 and so on, as ids rather than indexes.
  for (int id = kEveryNth; id <= kLastLevel; id += kEveryNth) {
    const VarUrizlevelData& level = Levels()[id - 1];
    const bool isNormal = level.difficulty == DifficultyType::normal;
    const float planningWins =
        PlayOnModel(level, Player::Planning, isNormal ? kPlanningGamesOfNormalLevels : kGames, dice).won;
    // A new entry starts with four zeros. What is summed is the share of games won, not their
    // number, so a normal level played 6 times by the planner weighs as much as one played 60
    // times.
    auto& [planning, careful, random, levels] = counts[level.difficulty];
    planning += planningWins;
    careful += PlayOnModel(level, Player::Careful, kGames, dice).won;
    random += PlayOnModel(level, Player::Random, kGames, dice).won;
    ++levels;
  }
  // A difficulty that the sample misses gives 0 / 0, which is not a number and fails the
  // comparisons below.
  const auto rate = [&](DifficultyType kind) { return counts[kind][0] / counts[kind][3]; };
  // A few dozen games of a level stray from its rate by some points, and the sample holds levels near the edges.
  constexpr float kStray = 0.07f;
  EXPECT_GT(rate(DifficultyType::normal), 0.85f);
  // With the stray allowed for, hard levels pass between 0.28 and 0.67, and extreme ones between
  // 0.03 and 0.37.
  EXPECT_THAT(rate(DifficultyType::hard), testing::AllOf(testing::Gt(0.35f - kStray), testing::Lt(0.6f + kStray)));
  EXPECT_THAT(rate(DifficultyType::extreme), testing::AllOf(testing::Gt(0.1f - kStray), testing::Lt(0.3f + kStray)));
  // Looking less far ahead wins no more, and a random player, far weaker, still wins now and then at every difficulty.
  float planningTotal = 0;
  float randomTotal = 0;
  for (const auto& [kind, wins] : counts) {
    const auto& [planning, careful, random, levels] = wins;
    // The careful player may come out slightly ahead by chance, so it gets the same margin. The
    // random player needs just one win among the sampled levels of a difficulty.
    EXPECT_LE(careful / levels, planning / levels + kStray) << NameOf(kind);
    EXPECT_GT(random, 0) << NameOf(kind);
    planningTotal += planning;
    randomTotal += random;
  }
  EXPECT_LT(randomTotal, planningTotal / 2);
}

TEST(CampaignLevels, PlayersWhoLookAheadWinTheFirstLevelsNearlyAlways) {
  constexpr int kGames = 50;
  Random dice(1);
  for (const Player player : {Player::Careful, Player::Planning}) {
    for (int id = 1; id <= 14; ++id) {
      // 0.94 of 50 games leaves room for three losses on a level.
      EXPECT_GE(PlayOnModel(Levels()[id - 1], player, kGames, dice).won, 0.94f) << LevelAssetKey(id);
    }
  }
}

/// A normal level has no top to its aim: one that is won every game meets it.
TEST(CampaignLevels, MeetTheirAimWhenWonEveryTime) {
  const VarUrizlevelData& first = Levels().front();
  Random dice(1);
  // The check below means something only if the level really is won every time, so the test stops
  // here if it is not.
  ASSERT_EQ(PlayOnModel(first, Player::Careful, 100, dice).won, 1.0f);
  EXPECT_EQ(MissesTheAim(first), std::nullopt);
}

/// A tutorial step that points at a box by its index shuffles it: that box has to be a plain pen of several kinds.
TEST(CampaignLevels, GiveATutorialThatPointsAtABoxOneThatCanTakeItsStep) {
  std::map<std::string, int> unlockLevels;
  for (const Value& row : Config("Feature.UnlockFeatureConfigData")["featureInfos"].AsArray()) {
    unlockLevels[row["featureType"].AsText()] = row["levelUnlock"].AsInt();
  }
  int pointers = 0;
  for (const Value& tutorial : Config("Tutorial.Model.TutorialConfigData")["tutorialConfigs"].AsArray()) {
    const Value& feature = tutorial["featureUnlock"];
    // A tutorial tied to a feature starts at the level that unlocks the feature; otherwise it
    // names its level itself. A feature missing from the unlock table throws here instead of
    // passing as level 0.
    const int levelId = feature.IsNil() ? tutorial["levelUnlock"].AsInt() : unlockLevels.at(feature.AsText());
    for (const Value& step : tutorial["tutorialSteps"].AsArray()) {
      if (step["tutorialStep"].AsText() != "booster_pointer_level") continue;
      ++pointers;
      const VarUrizlevelData& level = Levels().at(levelId - 1);
      const int index = step["param1"].AsInt();
      // The index counts all entries of `boxes`, including those that hold no box, so range and
      // presence are both asserted before the box is read.
      ASSERT_LT(index, std::ssize(level.boxes)) << LevelAssetKey(levelId);
      ASSERT_TRUE(level.boxes[index]) << LevelAssetKey(levelId);
      const BoxData& box = *level.boxes[index];
      const std::vector<ItemSlotData> animals = AnimalsOf(box);
      EXPECT_EQ(box.holderType, BoxHolderType::Default) << LevelAssetKey(levelId);
      EXPECT_THAT(box.boxElementKinds, testing::IsEmpty()) << LevelAssetKey(levelId);
      EXPECT_TRUE(std::ranges::all_of(animals, [](const ItemSlotData& animal) { return animal.elementKinds.empty(); }));
      // Shuffling a pen of one colour would change nothing to be seen. An empty pen fails here
      // too, as `any_of` finds nothing in it.
      EXPECT_TRUE(std::ranges::any_of(animals, [&](const ItemSlotData& animal) {
        return animal.color != animals.front().color;
      })) << LevelAssetKey(levelId);
    }
  }
  // If the step were renamed in the config, the loop would skip everything and pass without
  // checking a box.
  EXPECT_GT(pointers, 0);
}

TEST(LayoutCheck, NamesWhatIsUntidy) {
  // Each key is a part of the expected message, paired with the change that should cause it. Keys
  // must differ, since a map silently drops a repeated one. The size of a change matters: moving
  // box 0 by 2 makes it overlap its neighbour, while 0.5 only brings it too close.
  const std::map<std::string, void (*)(VarUrizlevelData&)> spoilers{
      {"overlaps another", [](VarUrizlevelData& level) { level.boxes[0]->worldPosition.x += 2; }},
      {"overlaps the road", [](VarUrizlevelData& level) { level.boxes[0]->worldPosition.y -= 1; }},
      {"too close", [](VarUrizlevelData& level) { level.boxes[0]->worldPosition.x += 0.5f; }},
      {"does not face", [](VarUrizlevelData& level) { level.boxes[2]->gateDirection = GateDirection::Bottom; }},
      {"active bounds", [](VarUrizlevelData& level) { level.levelBoundsActive = {}; }},
      {"counter covers", [](VarUrizlevelData& level) { level.pathCounterOffset = {0, 5}; }},
      {"too big", [](VarUrizlevelData& level) { level.pathCounterOffset = {0, -40}; }},
      {"too short", [](VarUrizlevelData& level) { level.pathCapacity = 30; }},
  };
  for (const auto& [words, spoil] : spoilers) {
    // Loaded afresh for each spoiler, so that the damage does not add up and one fault cannot hide
    // another.
    VarUrizlevelData level = LevelSource::OfPackagedLevel(1).level;
    spoil(level);
    EXPECT_THAT(FindLayoutFault(level), testing::Optional(testing::HasSubstr(words)));
  }
}

}  // namespace
}  // namespace zv::author
