/*
 * Script commands that look at the screen. until and gone run frames until a node appears or
 * vanishes; the others take the screen as it stands and run none, so a script has to wait first
 * for whatever is still on its way. A node counts as shown by the rules of FindShown and IsShown.
 */
#include <ostream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/screen_query.h"
#include "engine/serial/json.h"
#include "engine/ui/text.h"
#include "engine/values/text.h"

namespace zv {
namespace {

constexpr float kDefaultPatience = 30;

void RunUntilShown(Driver& driver, Arguments& arguments, bool shown) {
  // The name is read as one word because seconds may follow it, so a name with a blank in it needs
  // quotes.
  const std::string name = arguments.Word();
  const float seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Seconds();
  // The condition is tested before any frame runs, so gone passes at once for a node that was not
  // there to begin with.
  if (!driver.RunUntil([&] { return FindShown(name).empty() != shown; }, seconds)) {
    throw DriveError(fmt::format("it is {} shown after {} s", shown ? "not" : "still", seconds));
  }
}

void Until(Driver& driver, Arguments& arguments) { RunUntilShown(driver, arguments, true); }

void Gone(Driver& driver, Arguments& arguments) { RunUntilShown(driver, arguments, false); }

/// A script's line cannot hold a line break, so a blank stands for one.
std::string OnOneLine(std::string_view text) { return ReplaceAll(text, "\n", " "); }

void Expect(Driver&, Arguments& arguments) {
  const std::vector<Node*> nodes = FindShown(arguments.Word());
  const std::string wanted = arguments.Text();
  if (nodes.empty()) throw DriveError("it is not shown");
  std::vector<std::string> found;
  for (const Node* node : nodes) {
    for (const Text* label : node->GetAllInChildren<Text>()) {
      // Labels that are disabled or hidden neither match nor turn up in the error.
      if (!label->IsEnabled() || !IsShown(label->GetNode())) continue;
      found.push_back(OnOneLine(label->PlainText()));
      // The whole text has to match, not a part of it. PlainText and GetText are both tried, so a
      // script may give either form; "Level\n5" matches "Level 5" in both. The error lists the
      // plain form alone.
      if (found.back() == wanted || OnOneLine(label->GetText()) == wanted) return;
    }
  }
  throw DriveError(found.empty() ? "it shows no text" : fmt::format("it shows \"{}\"", Join(found, "\", \"")));
}

/// The rectangle is X, Y, width and height in a screenshot's pixels.
Value Describe(Node& node) {
  const auto* label = node.Get<Text>();
  const Rect rect = VisibleScreenRect(node);
  // Screen points count y upwards and a screenshot downwards, hence the top left corner: on a
  // screen 1000 high, a top edge at y 900 prints as 100.
  const Vec2 corner = FlipY(rect.At(anchor::kTopLeft));
  return Value::Object({{"path", node.Path()},
                        {"text", label && label->IsEnabled() ? label->PlainText() : ""},
                        {"rect", Value::List({RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width()),
                                              RoundToInt(rect.Height())})},
                        {"tappable", IsTappable(node)}});
}

void PrintTree(Driver& driver, Arguments&) {
  Value entries = Value::List();
  for (Node* node : ActiveNodes()) {
    // The list is flat, parents ahead of their children. Each node is judged for itself, and one
    // that cannot be tapped is listed too.
    if (IsShown(*node)) entries.Add(Describe(*node));
  }
  // Flushed, for whoever feeds the next command after reading this.
  driver.Output() << WriteJson(Value::Object({{"tree", std::move(entries)}})) << '\n' << std::flush;
}

void Shot(Driver& driver, Arguments& arguments) { driver.SaveScreenshot(arguments.Text()); }

}  // namespace

std::vector<Command> ScreenCommands() {
  return {
      {"until", "NAME [SECONDS]", "runs until it is shown (30 s at most, by default)", Until},
      {"gone", "NAME [SECONDS]", "runs until it is no longer shown", Gone},
      {"expect", "NAME TEXT", "that label, or one under that node, shows that text", Expect},
      {"tree", "", "prints what is shown, as one line of JSON", PrintTree},
      {"shot", "FILE.png", "saves a screenshot", Shot},
  };
}

}  // namespace zv
