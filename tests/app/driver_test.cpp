/*
 * Runs text scripts against the game through Drive and checks what they tap, type, report and
 * refuse. The fixture lets the game run for ten seconds, then lays its own dialog on top, so that
 * the tests work on known nodes. Paths may leave out nodes in between: `dialog/ok` finds
 * dialog/panel/ok. A failed script arrives as a DriveError, whose text FailureOf hands to the
 * tests.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/serial/json.h"
#include "engine/task/wait.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/game_test.h"

namespace zv {
namespace {

using testing::HasSubstr;

// The block is a local of the coroutine, so it is held until the delay is over and the body ends.
Task<> BlockFor(float seconds) {
  const InputBlock block;
  co_await Delay(seconds);
}

/// A dialog of the test's own, over whatever the game shows once it has settled.
class DriverTest : public GameTest {
 protected:
  void SetUp() override {
    RunFor(10);
    dialog = Node::CreatePersistent("dialog");
    dialog->Add<Canvas>(1'000'000);
    dialog->Add<HitArea>();
    Node& panel = dialog->AddChild("panel");
    panel.AddChild("name").At(0, 400).Sized(400, 100).Add<TextField>();
    button = panel.AddChild("ok").Sized(200, 100).Add<Button>();
    Text& label = button->GetNode().AddChild("label").Stretch().Add<Text>("<b>Go</b> on");
    button->OnClick.Connect(&label, [&label] { label.SetText("Rank #1"); });
  }

  std::string FailureOf(const std::string& commands) {
    try {
      Drive(commands);
      return "no failure";
    } catch (const DriveError& error) {
      return error.what();
    }
  }

  Ref<Node> dialog;
  Ref<Button> button;
};

TEST_F(DriverTest, TapsAndTypesThroughRealInputAfterWaitingOutABlock) {
  BlockFor(1).Forget();
  Drive(R"(expect dialog/ok Go on
           tap dialog/ok   # a comment
           expect dialog/ok/label Rank #1
           tap dialog/name
           type Old Mac!
           key backspace
           expect dialog/name "Old Mac")");
}

TEST_F(DriverTest, TheTreeGivesPixelsThatCanBeTapped) {
  const auto entries = ParseJson(Drive("tree"))["tree"].AsArray();
  // The dialog shows at half size on the 540x1170 screen: 400x100 becomes 200x50, centred on x 270
  // and y 585 - 200 = 385, which puts its corner at (170, 360). The tap below lands ten pixels
  // inside.
  EXPECT_THAT(entries, testing::Contains(ParseJson(R"({"path": "Persistent/dialog/panel/name", "text": "",
                                                       "rect": [170, 360, 200, 50], "tappable": true})")));
  Drive("tap 180 370");
  EXPECT_TRUE(Shown("dialog/name")->Get<TextField>()->IsEditing());
}

TEST_F(DriverTest, AFailedCommandNamesItsLineAndItsReason) {
  dialog->AddChild("veil").Sized(300, 300).Add<HitArea>();
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0\ntap dialog/ok", "line 2: tap dialog/ok: it is covered by Persistent/dialog/veil"},
      {"tap dialog/label", "covered"},
      {"tap dialog/cancel", "not shown"},
      {"tap 9000 1", "off the 540x1170 screen"},
      {"until dialog/cancel 1", "not shown after 1 s"},
      {"gone dialog/ok 1", "still shown"},
      {"expect dialog/ok Stop", "it shows \"Go on\""},
      {"type words", "no text field"},
      {"wait soon", "not a number"},
      {"offline maybe", "neither on nor off"},
      {"fail weather on", "weather"},
      {"wait 0 0", "too many"},
      {"dance", "no such command"},
  };
  // The cases share one dialog: had the first tap landed, the label would no longer read `Go on`
  // for the later one.
  for (const auto& [commands, reason] : cases) EXPECT_THAT(FailureOf(commands), HasSubstr(reason));
}

TEST_F(DriverTest, AnUncaughtExceptionFailsTheCommandThatCausedIt) {
  button->OnClick.Connect([] { throw std::runtime_error("boom"); });
  EXPECT_THAT(FailureOf("tap dialog/ok"), HasSubstr("boom"));
}

TEST_F(DriverTest, TheClockMovesOnlyWithTheScript) {
  Drive("wait 2\nclock +3600\nclock -600");
  // 3012 is the 10 seconds run in SetUp, the 2 waited, and 3600 - 600 from the clock commands.
  EXPECT_NEAR(Time::DeviceUnixTime(), static_cast<double>(options.now.UnixSeconds()) + 3012, 0.1);
}

}  // namespace
}  // namespace zv
