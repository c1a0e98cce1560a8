/*
 * Drives the kit's controls through their public signals and setters and checks what can be seen
 * of them: scale, greying, the size of a fill and the place of a knob. Frames are run in between
 * where a change is animated.
 */
#include "ui/kit/kit.h"

#include "engine/base/scope_exit.h"
#include "engine/render/subtree_effect.h"
#include "support/engine_test.h"
#include "ui/kit/press_feedback.h"

namespace zv {
namespace {

class KitTest : public EngineTest {
 protected:
  Node& root = Node::Create("root").Sized(1080, 2340);
};

TEST_F(KitTest, RapidPressesLeaveAButtonAtItsOwnScale) {
  Button& button = kit::TextButton(root, "play", "Play");
  button.GetNode().SetLocalScale(0.5f);
  // Changes every two frames, so each press or release interrupts the last. The sequence ends
  // pressed, and the resting scale of 0.5 must survive it.
  for (const bool pressed : {true, false, true, false, true}) {
    button.OnPressed.Emit(pressed);
    Step(2);
  }
  RunFor(0.5f);
  EXPECT_LT(button.GetNode().LocalScale().x, 0.5f);

  button.OnPressed.Emit(false);
  RunFor(0.5f);
  EXPECT_EQ(button.GetNode().LocalScale().x, 0.5f);
}

TEST_F(KitTest, TheFeedbackHookGetsEachPressableControlAndGreyingStays) {
  std::vector<std::string> names;
  // The hook is called as controls are built, not when they are pressed, and is shared by the
  // whole kit, so it is cleared on leaving the test.
  kit::SetPressFeedback([&names](Control& control) { names.push_back(control.GetNode().Name()); });
  const ScopeExit restore([] { kit::SetPressFeedback({}); });

  Button& button = kit::PriceButton(root, "buy", "Buy", "100");
  kit::Dialog(root, "Title", 800, [] {});
  kit::Toggle(root, "sound");
  EXPECT_EQ(names, (std::vector<std::string>{"buy", "close", "sound"}));

  button.SetInteractable(false);
  EXPECT_EQ(button.GetNode().Get<SubtreeEffect>()->grey, 1);
  button.SetInteractable(true);
  EXPECT_EQ(button.GetNode().Get<SubtreeEffect>()->grey, 0);
}

TEST_F(KitTest, AProgressFillStaysInItsTrack) {
  const auto bar = kit::ProgressBar(root, "bar").Sized(400, 60);
  const Node& fill = *bar.GetNode().Find("fill");
  EXPECT_FALSE(fill.IsActiveSelf());

  // A sliver, a half and a value far beyond full: the fill never gets narrower than it is high,
  // nor wider than the track.
  for (const float value : {0.001f, 0.5f, 7.0f}) {
    bar->SetValue(value);
    EXPECT_TRUE(fill.IsActiveSelf());
    EXPECT_GE(fill.Size().x, fill.Size().y);
    EXPECT_EQ(bar.GetNode().WorldRect().Union(fill.WorldRect()), bar.GetNode().WorldRect());
  }
}

TEST_F(KitTest, ASwitchFollowsAValueSetWithoutNotification) {
  const auto toggle = kit::Toggle(root, "sound");
  const Node& knob = *toggle.GetNode().Find("knob");
  toggle->SetOnWithoutNotify(true);
  // No frame has run yet, so the knob must have jumped across. After a frame it slides instead,
  // hence the half second below.
  EXPECT_GT(knob.AnchoredPosition().x, 0);

  Step();
  toggle->SetOnWithoutNotify(false);
  RunFor(0.5f);
  EXPECT_LT(knob.AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace zv
