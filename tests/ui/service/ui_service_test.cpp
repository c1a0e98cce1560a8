/*
 * Exercises the UI service: modals and their containers, reward popups, icons that fly to a
 * counter, toasts, floating rewards and the drag hand. Tests start a request, let time run and
 * then look nodes up by path or by container. Many cases are about overlap, and the outcome
 * depends on the feature: a second modal or toast is dropped, a push straight to a container
 * waits, and flights of icons run side by side. The last test sweeps the string table for the
 * logic codes.
 */
#include <gmock/gmock.h>

#include "campaign/money/money_service.h"
#include "campaign/resources/item_reward.h"
#include "core/helpers/game_extension.h"
#include "core/messenger/world_messenger.h"
#include "engine/render/camera.h"
#include "engine/strings/string_tables.h"
#include "engine/ui/canvas.h"
#include "lobby/account/modal_account.h"
#include "ui/counters/currency_ui.h"
#include "ui/fly_items/item_fly_message.h"
#include "ui/kit/kit.h"
#include "ui/modals/modal_confirm.h"
#include "ui/modals/modal_no_internet.h"
#include "ui/rewards/modal_reward_closed_message.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using UIServiceTest = SharedUiTest;

TEST_F(UIServiceTest, AnOpeningDuringATransitionIsDroppedAndALaterOneStacks) {
  // The two callbacks add 1 and 10, so the sum tells which of them ran: 1 is the first alone, 11
  // would be both.
  int closed = 0;
  UIService::OpenModal<ModalType::modal_confirm>({}, {.onClose = [&] { closed += 1; }});
  // The first modal is still opening, so this task is done at once and nothing will open for it.
  EXPECT_TRUE(UIService::OpenModalAsync<ModalType::modal_account>({}, {.onClose = [&] { closed += 10; }}).IsDone());
  Settle();
  EXPECT_EQ(ModalCount(), 1);

  Open<ModalType::modal_confirm>();
  // This one goes to another container, which is why the count below stays at 2.
  Open<ModalType::modal_no_internet>({.modalLayer = ContainerKey::kModalPreview});
  EXPECT_EQ(ModalCount(), 2);
  // An unknown container gives null instead of an error.
  EXPECT_EQ(UIService::GetModal(ModalType::modal_confirm, "Nowhere"), nullptr);

  // Without a container named, the closing leaves the preview container alone.
  Await(UIService::CloseAllModalsAsync());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ModalCount(), 0);
  EXPECT_EQ(ModalCount(ContainerKey::kModalPreview), 1);
}

TEST_F(UIServiceTest, ClosingAllOfAContainerClosesAsManyAsItHeldThen) {
  auto& preview = ViewContainer::Named<ModalContainer>(ContainerKey::kModalPreview);
  Open<ModalType::modal_confirm>({.modalLayer = ContainerKey::kModalPreview});
  UIService::OpenModal<ModalType::modal_no_internet>({}, {.modalLayer = ContainerKey::kModalPreview});
  // The test needs the second modal to be still opening, so that the closings are requested in the
  // middle of a transition.
  ASSERT_TRUE(preview.IsInTransition());

  UIService::CloseAllModals(ContainerKey::kModalPreview);
  // Asked for after the closings, so it waits for them, and is no part of what was held.
  const Task<Ref<Modal>> later = preview.Push("modal_account", {}, ViewStart::With(Action()));
  RunFor(2);
  ASSERT_TRUE(later.IsDone());
  EXPECT_EQ(ModalCount(ContainerKey::kModalPreview), 1);
  EXPECT_NE(UIService::GetModal(ModalType::modal_account, ContainerKey::kModalPreview), nullptr);
}

TEST_F(UIServiceTest, AModalOpenedOverAnotherHidesItUntilItCloses) {
  Open<ModalType::modal_confirm>();
  Open<ModalType::modal_no_internet>();
  // A covered modal is hidden on the next frame, and likewise shown again after the close.
  Step();
  EXPECT_EQ(Shown("modal_confirm/dialog"), nullptr);
  ASSERT_NE(Shown("modal_no_internet/dialog"), nullptr);
  Await(UIService::CloseModalAsync());
  Step();
  EXPECT_NE(Shown("modal_confirm/dialog"), nullptr);
}

TEST_F(UIServiceTest, RewardsAreClaimedThenClosedThenAnnounced) {
  std::vector<std::string> calls;
  const Tracked listener;
  WorldMessenger::Sub<ModalRewardClosedMessage>(&listener, [&] { calls.emplace_back("message"); });
  const ShowRewardsOptions callbacks{.onClosePopup = [&] { calls.emplace_back("close"); },
                                     .pubEventAfterClose = true,
                                     .onClaim = [&] { calls.emplace_back("claim"); }};
  // An empty list opens nothing and runs none of the callbacks; otherwise the words would appear
  // twice in the lists below.
  Await(UIService::ShowRewards({}, callbacks));
  UIService::ShowReward(kCoins, callbacks);
  UIService::ShowReward(kCoins, callbacks);  // dropped, and its callbacks with it
  RunFor(1);
  // The reward is 1250 coins, written with a dot between the thousands.
  EXPECT_EQ(TextOf("reward_0/value"), "1.250");

  Drive("tap modal_show_rewards/claim");
  Step();
  // The claim runs on the tap itself, while the popup has yet to close.
  EXPECT_THAT(calls, ElementsAre("claim"));
  Settle();
  EXPECT_THAT(calls, ElementsAre("claim", "close", "message"));
}

TEST_F(UIServiceTest, ClaimedCoinsFlyToACounterThatCountsUp) {
  auto& counter = Stage().At(-300, 900).Add<CurrencyUI>();
  const int before = MoneyService::GetMoney(MoneyType::coin);
  // Reads the reward's place on screen when it runs, so it has to run while the popup is still up,
  // as onClaim does. Each of the five icons adds 250 on arrival: 5 × 250 = 1250.
  const auto fly = [&] {
    UIService::ShowFlyItems({.sprite = counter.Icon().GetSprite(),
                             .fromScreen = UIService::ScreenPointOf(*Shown("reward_0")),
                             .toScreen = UIService::ScreenPointOf(counter.Icon().GetNode()),
                             .count = 5,
                             .onEachArrived = [&](float) { counter.UpdateNumberAnim(250, 0.1f); }})
        .Forget();
  };
  Await(UIService::ShowRewards({kCoins}, {.onClaim = fly}));
  Tap("modal_show_rewards/claim");
  const Ref<Node> icon = Shown("icons")->Child(0);
  EXPECT_TRUE(icon->IsActiveSelf());
  // The counter still shows the old amount, because it rises with the arriving icons and not with
  // the claim.
  EXPECT_EQ(TextOf("stage/amount"), GameExtension::FormatNumber(before));

  RunFor(1);
  EXPECT_LT(glm::distance(Vec2(icon->Position()), Vec2(counter.Icon().GetNode().Position())), 0.01f);
  EXPECT_EQ(TextOf("stage/amount"), GameExtension::FormatNumber(before + 1250));
}

TEST_F(UIServiceTest, OverlappingFlightsShareTheBlockerAndNeverAnIcon) {
  const Node& activity =
      UIService::GetActivity(ActivityType::activity_fly_item, ContainerKey::kActivitiesNotification)->GetNode();
  const Task<> first = UIService::ShowFlyItems({.count = 12, .isBlockRaycast = true});
  // The extra second of delay makes this flight outlast the first one.
  const Task<> second = UIService::ShowFlyItems({.count = 8, .delayComplete = 1, .isBlockRaycast = true});
  // 12 and 8 icons make 20 separate nodes, so no icon serves two flights at once.
  EXPECT_EQ(activity.Find("icons")->ChildCount(), 20);
  Await(first);
  // The blocker has to stay until the last flight that asked for it is over, not the first.
  EXPECT_TRUE(activity.Find("blocker")->IsActiveSelf());
  Await(second);
  EXPECT_FALSE(activity.Find("blocker")->IsActiveSelf());

  Await(UIService::ShowFlyItems({.count = 20, .overrideScaleDuration = 0}));
  // All 20 icons are taken from those at rest, so no node is added.
  EXPECT_EQ(activity.Find("icons")->ChildCount(), 20);
  bool arrived = false;
  // A flight of no icons is complete at once and still reports that all have arrived.
  EXPECT_TRUE(UIService::ShowFlyItems({.count = 0, .onAllArrived = [&] { arrived = true; }}).IsDone() && arrived);
}

TEST(ItemFlyMessage, AnIconWithoutASizeIsOfTheUsualOne) {
  EXPECT_EQ(ItemFlyMessage(nullptr, Vec3{0}, Vec3{1}).iconSize, (Vec2{70, 70}));
  // A size counts as given even when one side is zero, so it is kept and not replaced by 70 by 70.
  EXPECT_EQ(ItemFlyMessage(nullptr, Vec3{0}, Vec3{1}, false, {}, 1, 1, 0, 0, Vec2{40, 0}).iconSize, (Vec2{40, 0}));
}

TEST_F(UIServiceTest, ASecondToastIsDroppedWhileTheFirstShows) {
  UIService::ShowToast("first");
  // The first toast is still up after a second, and the second one is not kept for later: once
  // things settle, no message is left.
  RunFor(1);
  UIService::ShowToast("second");
  EXPECT_EQ(TextOf("toast/message"), "first");
  Settle();
  EXPECT_EQ(TextOf("toast/message"), "");
  UIService::ShowLogicCodePopup(31);
  Settle();
  EXPECT_EQ(TextOf("toast/message"), "This account has another saved game.");
}

TEST_F(UIServiceTest, AToastRisesClearOfTheAreaItIsToldToLeaveInView) {
  // Shows a toast and samples its rectangle every 0.2 seconds until it is gone. The node is looked
  // up afresh for each sample, since it may have disappeared in between.
  const auto rise = [&](const std::function<void()>& show) {
    show();
    std::vector<Rect> rects;
    for (RunFor(0.05f); const Node* toast = Shown("activity_toast/toast"); RunFor(0.2f))
      rects.push_back(toast->WorldRect());
    return rects;
  };
  const Vec2 middle = Camera::Main().View().Center();
  const std::vector<Rect> plain = rise([] { UIService::ShowToast("Max capacity"); });
  // Enough samples are needed for the comparison at the end to say anything about the path.
  ASSERT_GE(plain.size(), 5u);

  const Rect counter = Rect::FromCenter(middle, {1, 0.4f});
  for (const Rect& rect : rise([&] { UIService::ShowToastClearOf("Max capacity", counter); }))
    EXPECT_FALSE(rect.Overlaps(counter));
  // This area lies 3 units below the middle, out of the toast's way, so the path must equal the
  // plain one sample by sample.
  const Rect farBelow = Rect::FromCenter(middle - Vec2(0, 3), {1, 0.4f});
  EXPECT_EQ(rise([&] { UIService::ShowToastClearOf("Max capacity", farBelow); }), plain);
}

TEST_F(UIServiceTest, AToastKeepsClearOfTheDialogUnderIt) {
  Open<ModalType::modal_no_internet>();
  const Rect dialog = Shown("modal_no_internet/dialog")->WorldRect();
  UIService::ShowToast("No internet!");
  int frames = 0;
  for (RunFor(0.05f); const Node* toast = Shown("activity_toast/toast"); RunFor(0.1f), ++frames) {
    EXPECT_FALSE(toast->WorldRect().Overlaps(dialog));
    // The overlap with the view equals the toast's own rectangle only if no edge of it is cut off.
    EXPECT_TRUE(Camera::Main().View().Intersection(toast->WorldRect()) == toast->WorldRect()) << "it stays on screen";
  }
  // Guards against a toast that never showed, for which the loop above would check nothing.
  EXPECT_GE(frames, 5);
}

TEST_F(UIServiceTest, ACodeWithoutATextToastsThePlainFailure) {
  // No text exists for 99, so the general failure message takes its place.
  UIService::ShowLogicCodePopup(99);
  Settle();
  EXPECT_EQ(TextOf("toast/message"), "Something went wrong. Please try again.");
}

TEST_F(UIServiceTest, FloatingRewardsAlternateSidesAndAreReused) {
  UIService::ShowToastRewards({kCoins, kCoins, kCoins}, {0, 0});
  RunFor(0.8f);
  const Node& activity =
      UIService::GetActivity(ActivityType::activity_toast_short_reward, ContainerKey::kActivitiesNotification)
          ->GetNode();
  std::vector<int> xs;
  for (const Node* item : activity.Children()) xs.push_back(RoundToInt(item->AnchoredPosition().x));
  // Items take turns 75 units to the left and right of the given point, starting on the left.
  EXPECT_THAT(xs, ElementsAre(-75, 75, -75));
  EXPECT_EQ(activity.GetInChildren<ItemReward>()->valueText->GetText(), "+1.250");

  RunFor(2);
  UIService::ShowToastRewards({kCoins}, {0, 0});
  // After two seconds the items are at rest but still children, so the new reward reuses one:
  // three nodes, of which the search for active ones finds a single reward.
  EXPECT_EQ(activity.ChildCount(), 3);
  EXPECT_EQ(activity.GetAllInChildren<ItemReward>().size(), 1u);
}

TEST_F(UIServiceTest, ADragHandGoesToAndFroShowsItsHintAsGivenAndBlocksNothing) {
  const Node& from = *Shown("tab_shop");
  const Node& to = *Shown("tab_home");
  // The hint is a key that the string table does have, and it must still appear letter by letter,
  // untranslated.
  Await(UIService::ShowDragHand({.from = UIService::ScreenPointOf(from),
                                 .to = UIService::ScreenPointOf(to),
                                 .hint = "logic_code_31",
                                 .moveDuration = 1}));
  const Node& hand = *Shown("activity_tutorial_hand/pointer");
  const auto distanceTo = [&hand](const Node& node) {
    return glm::distance(Vec2(hand.Position()), node.WorldRect().Center());
  };
  EXPECT_LT(distanceTo(from), 0.01f);
  EXPECT_EQ(TextOf("activity_tutorial_hand/hint"), "logic_code_31");
  // The move takes 1 second, so at 1.1 the hand is at its goal; 0.3 seconds later it has begun
  // again near the start.
  RunFor(1.1f);
  EXPECT_LT(distanceTo(to), 0.01f);
  RunFor(0.3f);
  EXPECT_LT(distanceTo(from), distanceTo(to)) << "it starts over from the first point";

  // The recorded click shows that the tap went through the hand to the tab.
  Tap("tab_shop");
  EXPECT_EQ(EventParams("analytics", "button_click").size(), 1u);
  UIService::HideHand();
  EXPECT_EQ(Shown("activity_tutorial_hand/pointer"), nullptr);
}

TEST_F(UIServiceTest, EveryLogicCodeHasAText) {
  // The game's own codes and those of the gift-code server.
  const std::pair<int, int> ranges[] = {{0, 8},     {10, 11},   {20, 22},     {30, 31},     {40, 42},    {50, 53},
                                        {60, 60},   {70, 73},   {80, 85},     {110, 110},   {118, 118},  {122, 122},
                                        {133, 134}, {902, 902}, {1000, 1010}, {1100, 1178}, {1200, 1200}};
  // Both ends belong to a range: {20, 22} checks 20, 21 and 22, and a single code is written
  // twice, as in {60, 60}.
  for (const auto& [first, last] : ranges) {
    for (int code = first; code <= last; ++code)
      EXPECT_TRUE(StringTables::Get().Find("General", fmt::format("logic_code_{}", code))) << code;
  }
}

}  // namespace
}  // namespace zv
