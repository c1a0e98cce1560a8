/*
 * Drives modal, screen, sheet and activity containers through overlapping openings and closings.
 * The fixture registers a template for each key, and views are then opened by key. TestModal takes
 * a Start value that decides what its Initialize does, which lets a test close, delay or fail an
 * opening midway. Tasks are either awaited one by one or started together with WhenAll to make
 * them overlap.
 */
#include "engine/navigation/containers.h"

#include "engine/assets/template.h"
#include "support/engine_test.h"

namespace zv {
namespace {

enum class Start { Plain, Slow, CloseAtOnce, AwaitOwnClose, Throw };

class TestModal final : public ModalOf<Start> {
  Task<> Initialize(Start start) override {
    switch (start) {
      case Start::Plain:
        break;
      case Start::Slow:
        co_await Delay(1);
        break;
      case Start::CloseAtOnce:
        Close();
        break;
      case Start::AwaitOwnClose:
        // The modal closes after it has opened, and opening waits for this method. The await must
        // therefore not hold out for the finished close, or each would wait for the other.
        co_await CloseAsync();
        break;
      case Start::Throw:
        throw std::runtime_error("boom");
    }
  }
};

/// Opens a tab of its own while it is being initialised.
class TabbedScreen final : public ScreenOf<> {
  Task<> Initialize() override {
    auto& tabs = GetNode().AddChild("Tabs").Add<SheetContainer>();
    co_await tabs.Register("home");
    co_await tabs.Register("shop");
    // Asks for an animated switch although the screen around it is not showing yet.
    co_await tabs.Show("home", true);
  }
};

class ContainersTest : public EngineTest {
 protected:
  ContainersTest() {
    AddTemplate<TestModal>("modal");
    AddTemplate<Activity>("toast");
    for (const char* key : {"menu", "map"}) AddTemplate<Screen>(key);
    for (const char* key : {"shop", "home"}) AddTemplate<Sheet>(key);
    AddTemplate<TabbedScreen>("tabbed");
  }

  Ref<Modal> Open(Start start = Start::Plain) { return Await(modals.Push("modal", {}, ViewStart::With(start))); }

  ModalContainer& modals = Node::Create("Modals").Add<ModalContainer>();
};

TEST_F(ContainersTest, AModalThatClosesItselfInInitializeOpensFirstAndThenCloses) {
  for (const Start start : {Start::CloseAtOnce, Start::AwaitOwnClose}) {
    const Ref<Modal> modal = Open(start);
    int closed = 0;
    // Connected after the opening has finished, so a count of 1 shows that the close came later
    // and came once.
    modal->OnClosed.Connect([&] { ++closed; });
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(modals.GetNode().ChildCount(), 0);
  }
}

TEST_F(ContainersTest, InitializeCountsAsTransitionAndCloseCallbacksDoNot) {
  // With no animation, the one-second delay in Initialize is what keeps the transition going at
  // half a second.
  const auto opening = modals.Push("modal", {.animate = false}, ViewStart::With(Start::Slow));
  RunFor(0.5f);
  EXPECT_TRUE(modals.IsInTransition());

  const Ref<Modal> first = Await(opening);
  first->OnClosed.Connect([&] {
    EXPECT_FALSE(modals.IsInTransition());
    // Pushes from inside the close callback, which works only if the container has already left
    // its transition. The final count of 1 is this new modal.
    modals.Push("modal", {}, ViewStart::With(Start::Plain)).Forget();
  });
  Await(first->CloseAsync());
  RunFor(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(modals.Count(), 1);
}

TEST_F(ContainersTest, ClosingTwiceOrPoppingAnEmptyStackDoesNothing) {
  Await(modals.Pop(true));
  const Ref<Modal> bottom = Open();
  const Ref<Modal> top = Open();
  // Three requests aim at the same top modal. If the second Pop counted separately, bottom would
  // be gone as well.
  Await(WhenAll({modals.Pop(true), modals.Pop(true), top->CloseAsync()}));
  EXPECT_EQ(modals.Top(), bottom.Get());

  // A covered modal goes with what is over it, however often it is told to.
  const Ref<Modal> covered = Open();
  Open();
  Await(WhenAll({covered->CloseAsync(), covered->CloseAsync(false), covered->CloseAsync()}));
  EXPECT_EQ(modals.Top(), bottom.Get());

  Open();
  // Closing the lowest modal takes the one above with it, which leaves none.
  Await(bottom->CloseAsync());
  EXPECT_EQ(modals.Count(), 0);
}

TEST_F(ContainersTest, AFailedOpeningLeavesTheContainerAsItWas) {
  EXPECT_THROW(Open(Start::Throw), std::runtime_error);
  EXPECT_THROW(Await(modals.Push("missing")), std::runtime_error);
  // The key exists, but its template holds an Activity and not a Modal.
  EXPECT_THROW(Await(modals.Push("toast")), std::runtime_error);
  // A view loaded by name checks what it is given against what it declares.
  EXPECT_THROW(Await(modals.Push("modal")), std::invalid_argument);
  // The modal declares a Start, so an int is refused just like a missing value.
  EXPECT_THROW(Await(modals.Push("modal", {}, ViewStart::With(1))), std::invalid_argument);
  // A failed opening must leave neither a child node nor a transition that would hold up later
  // calls.
  EXPECT_FALSE(modals.IsInTransition());
  EXPECT_EQ(modals.GetNode().ChildCount(), 0);
}

TEST_F(ContainersTest, DestroyingAContainerCancelsWhatWaitsOnIt) {
  const Task<> all = WhenAll({modals.Push("modal", {}, ViewStart::With(Start::Slow)),
                              modals.Push("modal", {}, ViewStart::With(Start::Plain)), modals.Pop(true)});
  modals.GetNode().Destroy();
  // The waiting tasks have to end with Cancelled; left pending, they would never let the await
  // finish.
  EXPECT_THROW(Await(all), Cancelled);
}

TEST_F(ContainersTest, AnActivityHiddenWhileEnteringStillGoesAndIsNeverDoubled) {
  auto& activities = Node::Create("Activities").Add<ActivityContainer>();
  Await(WhenAll({activities.Show("toast", true), activities.Show("toast", true)}));
  EXPECT_EQ(activities.Count(), 1);
  Await(activities.Hide("toast", false));
  // The hide arrives while the show is still running, and must still remove the activity.
  Await(WhenAll({activities.Show("toast", true), activities.Hide("toast", true)}));
  EXPECT_EQ(activities.Count(), 0);
}

TEST_F(ContainersTest, OnlyTheCurrentScreenAndSheetAreActive) {
  auto& screens = Node::Create("Screens").Add<ScreenContainer>();
  const Ref<Screen> menu = Await(screens.Push("menu", true));
  Await(screens.Push("map", true));
  EXPECT_FALSE(menu->IsActiveAndEnabled());
  Await(screens.Pop(true));
  EXPECT_TRUE(menu->IsActiveAndEnabled());

  auto& sheets = Node::Create("Sheets").Add<SheetContainer>();
  const Ref<Sheet> shop = Await(sheets.Register("shop"));
  const Ref<Sheet> home = Await(sheets.Register("home"));
  // Both calls overlap, and the sheet asked for last ends up as the current one.
  Await(WhenAll({sheets.Show("shop", true), sheets.Show("home", true)}));
  EXPECT_FALSE(shop->IsActiveAndEnabled());
  EXPECT_TRUE(home->IsActiveAndEnabled());
  EXPECT_EQ(ViewContainer::Find<SheetContainer>("Sheets"), &sheets);
  // The name is found, but it belongs to a container of another type, which is an error.
  EXPECT_THROW(ViewContainer::Named<ModalContainer>("Sheets"), std::invalid_argument);
}

TEST_F(ContainersTest, ATransitionWithinAViewThatIsStillUnseenEndsAtOnce) {
  auto& screens = Node::Create("Screens").Add<ScreenContainer>();
  const Task<Ref<Screen>> opening = screens.Push("tabbed", false);
  // The push is done without a single step, so the animated tab switch inside Initialize cannot
  // have taken any time.
  ASSERT_TRUE(opening.IsDone());
  auto& tabs = ViewContainer::Named<SheetContainer>("Tabs");
  EXPECT_EQ(tabs.Current()->Key(), "home");

  // Once the screen shows, the tabs take their time again.
  Task<> switching = tabs.Show("shop", true);
  EXPECT_FALSE(switching.IsDone());
  Await(switching);
  EXPECT_EQ(tabs.Current()->Key(), "shop");
}

}  // namespace
}  // namespace zv
