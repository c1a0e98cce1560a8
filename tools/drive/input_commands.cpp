/*
 * Script commands that stand in for a player's hands. tap turns a node's name into a screen point
 * that a touch can reach, and the driver presses there; text and keys are fed straight to Input,
 * with one frame after them for the game to take them in. monkey draws from the driver's dice, so
 * the same seed gives the same choices.
 */
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/screen_query.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycast.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"

namespace zv {
namespace {

/// How long a tap waits for a transition or an input block to end.
constexpr float kTapPatience = 2;
constexpr float kDragSeconds = 0.3f;
constexpr float kLongestMonkeyWait = 0.6f;

// Reachable asks only that a touch gets through to the node; Answering also asks that its group is
// interactable.
enum class Readiness { Reachable, Answering };

// Goes on to the next node of that name when one is covered, so a hidden twin does not fail the
// tap.
std::optional<Vec2> FindTapPoint(const std::string& name, Readiness readiness) {
  for (Node* node : FindShown(name)) {
    if (readiness == Readiness::Answering && !IsInInteractableGroup(*node)) continue;
    if (const auto point = TapPointOf(*node)) return point;
  }
  return std::nullopt;
}

std::string WhyNotTappable(const std::string& name) {
  const std::vector<Node*> nodes = FindShown(name);
  if (nodes.empty()) return "it is not shown";
  // Tested before the cover, because a block leaves every node without a tap point, covered or
  // not.
  if (Input::Get().IsBlocked()) return "input is blocked";
  const Node* cover = TopmostUiAt(VisibleScreenRect(*nodes.front()).Center());
  return cover ? "it is covered by " + cover->Path() : "touches pass through it";
}

void Tap(Driver& driver, Arguments& arguments) {
  // A pair of numbers is tapped at once, without a wait or a look at what lies there.
  if (arguments.HasPoint()) return driver.Tap(arguments.Point());
  const std::string name = arguments.Text();
  driver.RunUntil([&] { return FindTapPoint(name, Readiness::Answering).has_value(); }, kTapPatience);
  // A script may tap what does not answer, to show that nothing happens.
  auto point = FindTapPoint(name, Readiness::Answering);
  // The weaker test comes only after the wait, or a button that is still fading in could be tapped
  // before it answers.
  if (!point) point = FindTapPoint(name, Readiness::Reachable);
  if (!point) throw DriveError(WhyNotTappable(name));
  driver.Tap(*point);
}

void Drag(Driver& driver, Arguments& arguments) {
  const Vec2 from = arguments.Point();
  // The first point is read in a statement of its own: C++ does not fix the order in which a
  // call's arguments are evaluated, and the two ends could change places.
  driver.Drag(from, arguments.Point(), kDragSeconds);
}

void ScrollIntoView(Driver& driver, Arguments& arguments) {
  // Looks among active nodes, not shown ones, since a node that is scrolled out of view is clipped
  // away and does not count as shown.
  for (const Node* node : FindActive(arguments.Text())) {
    // The search starts at the parent, so a ScrollView on the node itself is not taken for the one
    // around it.
    if (auto* scroll = node->Parent()->GetInParents<ScrollView>()) {
      scroll->SetPosition(scroll->PositionOf(*node));
      return driver.Step();
    }
  }
  throw DriveError("it is in no scroll view");
}

void Type(Driver& driver, Arguments& arguments) {
  Input& input = Input::Get();
  if (!input.Focus()) throw DriveError("no text field is being edited; tap one first");
  input.Feed(TextInput{arguments.Text()});
  driver.Step();
}

void PressKey(Driver& driver, Arguments& arguments) {
  static const std::map<std::string, Key> keys = {
      {"enter", Key::Enter}, {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"paste", Key::Paste}};
  const auto key = keys.find(arguments.Word());
  if (key == keys.end()) throw DriveError("the keys are enter, escape, backspace and paste");
  // "key backspace 3" feeds three presses, all before the one frame below; without a number there
  // is one.
  for (int left = arguments.IsEmpty() ? 1 : arguments.Count(); left > 0; --left) Input::Get().Feed(key->second);
  driver.Step();
}

/// A random one of the things that can be tapped, or any point when there is none.
Vec2 MonkeyPoint(Random& dice) {
  std::vector<Node*> nodes = ActiveNodes();
  dice.Shuffle(nodes);
  for (Node* node : nodes) {
    // The point can be taken unchecked: IsTappable has just found one, and no frame has run since.
    // While input is blocked no node passes, and the tap falls on a random point.
    if (IsTappable(*node)) return *TapPointOf(*node);
  }
  return Camera::Main().ScreenSize() * Vec2{dice.Value(), dice.Value()};
}

void Monkey(Driver& driver, Arguments& arguments) {
  for (int left = arguments.Count(); left > 0; --left) {
    driver.Tap(MonkeyPoint(driver.Dice()));
    // Mostly short waits, which land taps in the middle of transitions.
    const float roll = driver.Dice().Value();
    // A roll of 0.5 waits 0.15 s, which is 9 frames; a roll of 0.1 gives 0.006 s, which rounds to
    // none.
    driver.RunFor(roll * roll * kLongestMonkeyWait);
  }
}

}  // namespace

std::vector<Command> InputCommands() {
  return {
      {"tap", "NAME | X Y", "presses and releases; fails when the node stays covered", Tap},
      {"drag", "X1 Y1 X2 Y2", "presses, moves and releases", Drag},
      {"scroll", "NAME", "brings a node of a scroll view into view", ScrollIntoView},
      {"type", "TEXT", "types into the text field that is being edited", Type},
      {"key", "KEY [TIMES]", "presses enter, escape, backspace or paste", PressKey},
      {"monkey", "TAPS", "random taps on whatever can be tapped, with random waits", Monkey},
  };
}

}  // namespace zv
