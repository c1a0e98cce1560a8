/*
 * Checks how the shared widgets behave inside the booted game: counters, countdowns, buttons,
 * tabs, the reward preview and fitted texts. Apart from the menu tab test, which taps the lobby's
 * own tabs, the tests build their widgets under the node that Stage adds over the lobby. They then
 * move things on by running frames, shifting the clock, tapping by name or feeding raw pointer
 * events, and read back nodes, labels and recorded events. Timed widgets need frames to run after
 * a clock shift before their texts are read.
 */
#include <gmock/gmock.h>

#include "campaign/hearts/heart_service.h"
#include "campaign/resources/resource_service.h"
#include "core/helpers/game_extension.h"
#include "core/time/time_service.h"
#include "engine/audio/sound_manager.h"
#include "engine/input/input.h"
#include "engine/ui/grid_layout.h"
#include "playerdata/services/player_service.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/heart_container.h"
#include "ui/counters/heart_currency_ui.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/rewards/process_ui_with_text.h"
#include "ui/shared_ui_test.h"
#include "ui/tabs/tab_button_controller.h"

namespace zv {
namespace {

using SharedWidgetsTest = SharedUiTest;

TEST_F(SharedWidgetsTest, ARowOfHeartsLeavesTheSlotsBeyondALoweredMaximumAsTheyWere) {
  Node& row = Stage();
  auto& hearts = row.Add<HeartContainer>();
  hearts.Initilaize(6, 6);
  // Touches the first five slots: two filled, three empty. The sixth keeps its fill from the call
  // before, which gives "##...#".
  hearts.Initilaize(2, 5);
  const auto shown = [&row] {
    std::string slots;
    for (const Node* slot : row.Children()) {
      // Inactive slots add no character, so the string's length also tells how many slots are
      // showing.
      if (slot->IsActiveSelf()) slots += slot->Find("filled")->IsActiveSelf() ? '#' : '.';
    }
    return slots;
  };
  EXPECT_EQ(shown(), "##...#");
  // Rewrites slots one to three. Four and five stay empty and six stays filled from the earlier
  // calls.
  hearts.Initilaize(1, 3);
  EXPECT_EQ(shown(), "#....#");
}

TEST_F(SharedWidgetsTest, TheHeartCounterTicksUntilTheHeartsAreFull) {
  auto& hearts = PlayerService::HeartService();
  Stage().Add<HeartCurrencyUi>();
  EXPECT_EQ(TextOf("stage/timer"), "Full");

  hearts.UseHeart();
  EXPECT_EQ(TextOf("stage/count"), std::to_string(hearts.MaxHeart() - 1));
  const std::string atFirst = TextOf("stage/timer");
  RunFor(3);
  // The times are compared as text, which follows their order only while both have the same number
  // of zero-padded digits.
  EXPECT_LT(TextOf("stage/timer"), atFirst);

  // Two hours are enough to win back the one heart used. The wait lets the counter notice the new
  // time.
  Drive("clock +7200\n wait 3");
  EXPECT_EQ(TextOf("stage/timer"), "Full");

  // While unlimited hearts last, their mark takes the place of the count. Moving the clock by the
  // same 60 ends them.
  hearts.AddHeartInfinity(60);
  EXPECT_TRUE(Shown("stage/unlimited") && !Shown("stage/count"));
  Drive("clock +60\n wait 3");
  EXPECT_EQ(Shown("stage/unlimited"), nullptr);
  EXPECT_EQ(TextOf("stage/timer"), "Full");
}

TEST_F(SharedWidgetsTest, ACountdownFinishesOnceAndOnlyWhileItShows) {
  auto& timer = Stage().Add<TimeRemainUI>();
  int finished = 0;
  const CountdownOptions countdown{.onFinish = [&] { ++finished; }, .title = "in "};
  // End times are taken from the game's clock at the moment of the call, so they must be made
  // right before use.
  const auto in = [](double seconds) { return TimeService::CurrentTime().AddSeconds(seconds); };

  timer.SetData(in(3), countdown);
  EXPECT_EQ(timer.Label().GetText(), "in 00:03");
  // Twice the countdown's length, so a second call of the callback would be counted too.
  RunFor(6);
  EXPECT_EQ(finished, 1);

  const std::string lastText = timer.Label().GetText();
  // An end already past leaves the label alone and does not call back: the count is still 1 when
  // it is next checked.
  timer.SetData(in(-1), countdown);
  RunFor(2);
  EXPECT_EQ(timer.Label().GetText(), lastText);

  timer.SetData(in(1), countdown);
  // The end passes while the node is inactive. Showing it again must not deliver the missed
  // finish.
  timer.GetNode().SetActive(false);
  RunFor(3);
  timer.GetNode().SetActive(true);
  RunFor(2);
  EXPECT_EQ(finished, 1);

  // The first callback does not count; it starts a second countdown on the same timer, whose
  // finish raises the count from 1 to 2. This fails if the timer clears its state after calling
  // back.
  timer.SetData(in(1), {.onFinish = [&] { timer.SetData(in(1), countdown); }});
  RunFor(5);
  EXPECT_EQ(finished, 2) << "a countdown started by the callback runs";
}

TEST_F(SharedWidgetsTest, APressThatSlidesOffNeitherPulsesNorLeavesTheButtonSmall) {
  const Node& button = kit::TextButton(Stage(), "go", "Go").GetNode();
  const Vec2 centre = UIService::ScreenPointOf(button);
  const auto pointer = [&](WindowPointerEvent::Type type, Vec2 point) {
    Input::Get().Feed(WindowPointerEvent{type, point});
    // Half a second lets the press or release animation end, so the scales checked below are
    // resting values.
    Settle();
  };
  pointer(WindowPointerEvent::Type::Down, centre);
  EXPECT_FLOAT_EQ(button.LocalScale().x, 0.95f);
  // 200 units is well outside the button, so the release that follows is not a click and must give
  // no haptic.
  pointer(WindowPointerEvent::Type::Move, centre + Vec2(0, 200));
  pointer(WindowPointerEvent::Type::Up, centre + Vec2(0, 200));
  EXPECT_EQ(button.LocalScale(), Vec3(1));
  EXPECT_TRUE(EventParams("haptics", "play").empty());

  // Taps in quick succession must not add up their scale changes; the button has to come back to
  // exactly 1.
  Drive("tap go\n tap go\n tap go\n wait 1");
  EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(SharedWidgetsTest, AButtonThatCannotBeUsedStillAnswersAPressButIsNotClicked) {
  const auto button = kit::TextButton(Stage(), "go", "Go");
  button->SetInteractable(false);
  int clicks = 0;
  button->OnClick.Connect([&] { ++clicks; });
  const Vec2 centre = UIService::ScreenPointOf(button.GetNode());
  // The result is dropped on purpose: taking the effects clears earlier ones, so the next call
  // lists just the press.
  SoundManager::TakePlayedEffects();

  Input::Get().Feed(WindowPointerEvent{WindowPointerEvent::Type::Down, centre});
  Settle();
  EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 0.95f);
  EXPECT_THAT(SoundManager::TakePlayedEffects(), testing::ElementsAre("ui_button"));
  Input::Get().Feed(WindowPointerEvent{WindowPointerEvent::Type::Up, centre});
  Settle();
  // A press that slid off gave no haptic in the test above, so this one belongs to the release
  // over the button.
  EXPECT_EQ(EventParams("haptics", "play").size(), 1u);
  EXPECT_EQ(clicks, 0);
}

TEST_F(SharedWidgetsTest, OneTabIsSelectedBeforeTheOwnerHears) {
  struct Tab : TabButton {
    void OnSelected() override { selected = true; }
    void OnDeselected() override { selected = false; }
    // Starts true, so a false in the owner's report proves that OnDeselected has run.
    bool selected = true;
  };
  Node& bar = kit::Row(Stage(), "bar");
  const Tab& left = bar.AddChild("left").Sized(200, 100).Add<Tab>();
  const Tab& right = bar.AddChild("right").Sized(200, 100).Add<Tab>();
  std::string heard;
  // The flags are read inside the callback, not after the tap, so the text records what was
  // selected at the moment the owner heard.
  bar.Add<TabButtonController>().Initialize(
      [&](int index) { heard = fmt::format("{} {} {}", index, left.selected, right.selected); });
  Step();
  Tap("bar/right");
  EXPECT_EQ(heard, "1 false true");
}

TEST_F(SharedWidgetsTest, OnlyTheMenuTabThatTurnsOnIsReported) {
  Tap("tab_shop");
  Tap("tab_home");
  // Two taps but one event. The whole list is compared, so a report from the tab that turns off,
  // or from the way back to home, would fail.
  EXPECT_EQ(EventParams("analytics", "button_click"),
            std::vector{Value::Object({{"category", "level_play"}, {"name", "shop"}})});
}

TEST_F(SharedWidgetsTest, ThePreviewBubbleFitsItsRowAndHangsFromItsTail) {
  Node& node = Stage();
  auto& preview = node.Add<PreviewItemRewardUI>();
  preview.Grid().cellSize = {100, 100};
  preview.Grid().spacing = {20, 20};
  preview.Grid().padding = {.left = 10, .right = 10};
  preview.ResizeWidth(6);
  // Six items wrap at four in a row: 4 * 100 + 3 * 20 + 10 + 10 = 480.
  EXPECT_EQ(node.Size().x, 480);

  preview.maxItemPerRow = 5;
  preview.SetTailFrame(nullptr, 100, true);
  preview.ResizeWidth(6);
  // Five in a row need 5 * 100 + 4 * 20 + 20 = 600, but the bubble stops at 500. The tail is 100
  // from the right end, so the pivot is 1 - 100 / 500 = 0.8.
  EXPECT_FLOAT_EQ(node.Size().x, 500);
  EXPECT_FLOAT_EQ(node.Pivot().x, 0.8f);
  // The product is checked because either node may carry the shrinking.
  EXPECT_FLOAT_EQ(preview.Grid().GetNode().LocalScale().x * node.LocalScale().x, 500.0f / 600);

  preview.ResetFrame();
  EXPECT_EQ(node.Pivot().x, 0.5f);
  EXPECT_EQ(node.LocalScale().x, 1);

  // Hung below its anchor, the bubble keeps its tail's place across but takes its top edge to the anchor, and the tail
  // turns over to reach up from it; hung again above, it is as it was.
  preview.SetTailFrame(nullptr, 100, false);
  preview.SetHangsBelow(true);
  preview.ResizeWidth(3);
  const Node& tail = *node.Find("bubble")->Find("tail");
  EXPECT_FLOAT_EQ(node.Pivot().x, 1 - 100 / node.Size().x);
  EXPECT_EQ(node.Pivot().y, 1);
  EXPECT_EQ(tail.LocalScale().y, -1);
  EXPECT_GT(tail.WorldRect().min.y, node.Find("bubble")->WorldRect().max.y - tail.WorldRect().Height());
  preview.SetHangsBelow(false);
  EXPECT_EQ(node.Pivot().y, 0);
  EXPECT_EQ(tail.LocalScale().y, 1);
}

// One rule for a name in every view: whole and on one line where it fits, at the view's size or shrunk as far as the
// floor; otherwise the longest start that fits at the floor, with an ellipsis.
TEST_F(SharedWidgetsTest, ANameShowsWholeOrCutOnOneLineByTheSameFloor) {
  Text& label = kit::Label(Stage(), "name", {}, kit::NameStyle(kit::Plain(60, kit::kInk))).Sized(400, 90);
  EXPECT_FLOAT_EQ(label.Style().minSize, 60 * kit::kNameShrinkFloor);
  const float floor = kit::kNameShrinkFloor;
  const auto widthAtFloor = [&label, floor](std::string_view text) {
    label.SetText(std::string(text));
    // The preferred width is at full size, so scaling it gives the width at the floor. This
    // overwrites the label's text, so what FitName left there must be read first.
    return label.PreferredSize().x * floor;
  };
  for (const std::string name :
       {"Ivy", "Captain Moonbeam", "FluffyPumpkin22x", "WWWWWWWWWWWWWWWW", "Player_1767520800"}) {
    const std::string shown = kit::FitName(label, name, 400);
    EXPECT_EQ(label.GetText(), shown);
    EXPECT_FALSE(shown.contains('\n')) << name;
    if (widthAtFloor(name) <= 400) {
      EXPECT_EQ(shown, name);
      continue;
    }
    ASSERT_TRUE(shown.ends_with("…")) << shown;
    // Sizes are in bytes and the ellipsis takes several, so its own length is cut off rather than
    // one.
    const std::string kept = shown.substr(0, shown.size() - std::string_view("…").size());
    EXPECT_TRUE(name.starts_with(kept)) << shown;
    EXPECT_LE(widthAtFloor(shown), 400) << shown;
    // Not a character shorter than it need be.
    EXPECT_GT(widthAtFloor(name.substr(0, kept.size() + 1) + "…"), 400) << shown;
  }
  // A small style is not shrunk below the smallest that reads.
  EXPECT_FLOAT_EQ(kit::NameFloor(34), kit::kNameMinSize);
  // A style already under the minimum keeps its own size instead of growing to it.
  EXPECT_FLOAT_EQ(kit::NameFloor(20), 20);
}

// The amount stands between the icon and the pill's right end, or the "+" on it, at any width.
TEST_F(SharedWidgetsTest, ACounterKeepsItsAmountClearOfItsIconAndItsButton) {
  // With a heart missing the timer shows a running time instead of "Full".
  PlayerService::HeartService().UseHeart();
  Node& hearts = Stage().AddChild("hearts");
  hearts.Add<HeartCurrencyUi>();
  hearts.SetSize({280, 92});
  Node& coins = Stage().AddChild("coins").At(0, -200);
  coins.Add<CurrencyUI>();
  coins.SetSize({250, 92});
  RunFor(0.1f);
  const auto rect = [](const Node& root, std::string_view name) { return root.Find(name)->WorldRect(); };
  for (const auto& [root, amount, end] :
       {std::tuple{&hearts, "timer", "plus"}, std::tuple{&coins, "amount", "plate"}}) {
    const Rect text = rect(*root, amount);
    EXPECT_GE(text.min.x, rect(*root, "icon").max.x) << amount;
    // The plus is a button on the pill, so the text must end before its left edge. The plate lies
    // behind the text, so there the right edge counts.
    if (std::string_view(end) == "plus") {
      EXPECT_LE(text.max.x, rect(*root, end).min.x) << amount;
    } else {
      EXPECT_LT(text.max.x, rect(*root, end).max.x) << amount;
    }
  }
  EXPECT_GE(coins.Find("amount")->Get<Text>()->Style().minSize, kit::kCounterMinSize);
}

TEST_F(SharedWidgetsTest, AmountsReadAsTheyShould) {
  const std::string oneAndAHalf = fmt::format("1{}5h", GameExtension::DecimalSeparator());
  // 24 reads as hours while the larger amounts read as seconds: 5400 / 3600 = 1.5. A negative
  // amount gives no text.
  for (const auto& [quantity, text] :
       {std::pair<int, std::string>{24, "24h"}, {1800, "30m"}, {5400, oneAndAHalf}, {7200, "2h"}, {-1, ""}})
    EXPECT_EQ(ResourceService::GetResourceValue({ResourceType::unlimited_heart, 0, quantity}), text);

  auto& progress = Stage().Add<ProcessUIWithText>();
  // Both are exact halves, 62.5 and 37.5, and go to the even neighbour: one down, one up.
  for (const auto& [value, text] : {std::pair{0.625f, "62%"}, {0.375f, "38%"}}) {
    progress.SetValuePercent(value);
    EXPECT_EQ(progress.Bar().Label().GetText(), text);
  }
}

}  // namespace
}  // namespace zv
