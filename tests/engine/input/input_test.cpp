/*
 * Feeds pointer events to a canvas and checks which node receives them. AddButton records clicks
 * by name, so most tests compare that list after a gesture. The cases cover layering, masks,
 * dragging, input blocks and handlers that destroy their own node. The last test asks BoxCollider
 * directly, without any pointer events.
 */
#include <gmock/gmock.h>

#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/scroll_view.h"
#include "support/ui_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

class InputTest : public UiTest {
 protected:
  Button& AddButton(Node& parent, const std::string& name) {
    auto& button = parent.AddChild(name).Sized(200, 200).Add<Button>();
    button.OnClick.Connect([this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

// Refuses touches at x of zero or more, so what lies below can be reached through the right half.
class RightHalfIsOpen final : public Component, public IRaycastFilter {
  bool AcceptsRaycast(Vec2 worldPoint) const override { return worldPoint.x < 0; }
};

TEST_F(InputTest, ATapWithinOneFrameShowsBothPhasesWhereTheyHappened) {
  AddButton(canvas, "button");
  Feed(PointerType::Down, {10, 0});
  Feed(PointerType::Move, {40, 0});
  Feed(PointerType::Up, {40, 0});

  // Three events are waiting, yet one step shows just the press, at its own place of 10 and not at
  // 40. The release has to wait for the next step, or code that polls once a frame would miss the
  // press.
  Step();
  EXPECT_EQ(input.PrimaryTouch().phase, TouchPhase::Began);
  EXPECT_EQ(input.PrimaryTouch().position, OnScreen({10, 0}));
  Step();
  EXPECT_EQ(input.PrimaryTouch().phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(input.PrimaryTouch().phase, TouchPhase::None);
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(InputTest, TheTopmostGraphicTakesTheTouchUnlessItLetsItThrough) {
  AddButton(canvas, "below");
  Node& holder = canvas.AddChild("holder").Sized(400, 100);
  auto& group = holder.Add<CanvasGroup>();
  AddButton(holder, "above");
  const auto clickedAt = [this](Vec2 point) {
    // The placeholder keeps back() valid when the tap clicks nothing.
    clicks = {"nothing"};
    Tap(point);
    return clicks.back();
  };

  // The button reaches 100 up from the middle but its holder just 50, so 80 hits the button until
  // the mask cuts it off.
  EXPECT_EQ(clickedAt({0, 80}), "above");
  holder.Add<ClipMask>();
  EXPECT_EQ(clickedAt({0, 80}), "below");
  holder.Add<RightHalfIsOpen>();
  EXPECT_EQ(clickedAt({20, 0}), "below");
  EXPECT_EQ(clickedAt({-20, 0}), "above");
  group.SetInteractable(false);
  // A group that is not interactable still takes the touch, so the button below stays unclicked
  // until the group stops blocking raycasts.
  EXPECT_EQ(clickedAt({-20, 0}), "nothing");
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(clickedAt({-20, 0}), "below");
  canvas.AddChild("blocker").Stretch().Add<HitArea>();
  EXPECT_EQ(clickedAt({-20, 0}), "nothing");
}

TEST_F(InputTest, SlidingOffAButtonReleasesItWithoutAClick) {
  std::vector<bool> pressed;
  AddButton(canvas, "button").OnPressed.Connect([&](bool down) { pressed.push_back(down); });
  // The button ends 100 from the middle, so 300 lies off it. Coming back presses it again, and
  // letting go outside gives no click.
  Pull({0, 0}, {300, 0});
  Pointer(PointerType::Move, {0, 0});
  Pointer(PointerType::Move, {300, 0});
  Pointer(PointerType::Up, {300, 0});
  EXPECT_THAT(pressed, ElementsAre(true, false, true, false));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, ADragGoesToTheScrollViewOfItsAxisAndCancelsTheClick) {
  auto& outer = canvas.AddChild("outer").Sized(600, 600).Add<ScrollView>(Axis::Vertical);
  outer.SetContentLength(1000);
  auto& inner = outer.Content().AddChild("inner").Stretch().Add<ScrollView>(Axis::Horizontal);
  inner.SetContentLength(1000);
  AddButton(inner.Content(), "button").GetNode().Stretch();

  // A movement this small still counts as a click. The longer drags below go to the outer view
  // when mostly vertical and to the inner one when mostly horizontal, and add no click.
  Drag({0, 0}, {5, 5});
  EXPECT_THAT(clicks, ElementsAre("button"));
  Drag({0, 0}, {10, 100});
  Drag({0, 0}, {-150, 10});
  EXPECT_NEAR(outer.Position(), 100, 15);
  EXPECT_NEAR(inner.Position(), 150, 20);
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(InputTest, ABlockCallsOffThePressAndEndsWithItsLastHolder) {
  Button& button = AddButton(canvas, "button");
  Pointer(PointerType::Down, {0, 0});
  {
    const InputBlock outer;
    {
      const InputBlock inner;
    }
    // The inner block has ended but the outer one still holds, so this release and the next press
    // go unseen.
    Pointer(PointerType::Up, {0, 0});
    EXPECT_FALSE(button.IsPressed());
    Pointer(PointerType::Down, {0, 0});
    EXPECT_EQ(input.PrimaryTouch().phase, TouchPhase::None);
  }
  // The press fell inside the block, so this release has no press to complete and must not click.
  Pointer(PointerType::Up, {0, 0});
  EXPECT_TRUE(clicks.empty());
  Tap({0, 0});
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnNodeAtAnyStage) {
  for (const auto stage : {&PointerListener::OnDown, &PointerListener::OnUp, &PointerListener::OnClick}) {
    const Ref<Node> node = canvas.AddChild("doomed").Sized(200, 200);
    (node->Add<PointerListener>().*stage).Connect([node] { node->Destroy(); });
    // Records a click if the event still reaches the button after the listener has destroyed the
    // node.
    node->Add<Button>().OnClick.Connect([this] { clicks.emplace_back("too late"); });
    Tap({0, 0});
    EXPECT_FALSE(node);
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, ThePointQueryFollowsTurnedBoxesAndKeepsTheNearest) {
  const auto addBox = [](float z) {
    // The box covers x from 0 to 2 and y from -0.5 to 0.5 before turning. At 90 degrees it covers
    // y from 0 to 2, so (0, 1.5) is inside and (1.5, 0) is not.
    return &Node::Create("box")
                .SetLocalPosition(Vec3(0, 0, z))
                .SetLocalRotation(90)
                .Add<BoxCollider>(Vec2(2, 1), Vec2(1, 0));
  };
  BoxCollider* far = addBox(3);
  BoxCollider* nearest = addBox(-1);
  BoxCollider* middle = addBox(0);

  std::array<BoxCollider*, 2> hits{};
  EXPECT_EQ(BoxCollider::OverlapPoint({1.5f, 0}, hits), 0);
  EXPECT_EQ(BoxCollider::OverlapPoint({0, 1.5f}, hits), 2);
  // Three boxes match but the array holds two, so those at z -1 and 0 stay and the one at 3 is
  // dropped.
  EXPECT_THAT(hits, ElementsAre(nearest, middle));
  nearest->SetEnabled(false);
  middle->GetNode().Destroy();
  EXPECT_EQ(BoxCollider::OverlapPoint({0, 1.5f}, hits), 1);
  EXPECT_EQ(hits[0], far);
}

}  // namespace
}  // namespace zv
