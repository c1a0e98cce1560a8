/*
 * Builds three sample pages from the kit's widgets and lays each out at three screen shapes. The
 * test walks the texts of every page, checks that they stay inside their widgets, and fails if an
 * error was logged on the way. With `ZIZOVAZA_GALLERY` set, the same run also saves a picture of
 * each page at each size. A new widget is covered by adding it to one of the build functions.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/window/window.h"
#include "support/engine_test.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

using kit::Tone;

// Too long for the ribbon and the button that get it, so they have to fit it by themselves to
// pass.
constexpr const char* kLongText = "Far more words than anybody planned for here";

// Builds the page with the least on it; the bar stands at 0.65 so that both fill and track show.
void BuildLoadingPage(Node& page) {
  kit::Picture(page, "logo", "Loading/logo").At(0, 600);
  const auto bar = kit::ProgressBar(page, "progress", Tone::Yellow).Anchor(anchor::kBottom).At(0, 170).Sized(760, 84);
  bar->SetValue(0.65f);
  bar->SetText("Loading...");
}

// The plus button and the badge are children of the widgets they sit on, so they move along when
// the row is arranged.
void BuildTopBar(Node& page) {
  Node& bar = kit::Row(page, "top_bar", 76).Anchor(anchor::kTop).At(0, -110);
  Node& coins = kit::CounterPill(bar, "coins", Art("Currency_Atlas/coin"), "12,450").GetNode();
  kit::PlusButton(coins).Anchor(anchor::kRight);
  kit::CounterPill(bar, "hearts", Art("SpecialIcon_Atlas/heart"), "Full");
  kit::Badge(kit::IconButton(bar, "settings", Art("Kit/icon_gear")).GetNode(), "badge", "3");
}

void BuildDialogPage(Node& page) {
  page.AddChild("backdrop").Stretch().Add<Image>(kit::kNight.WithAlpha(0.8f));
  BuildTopBar(page);
  kit::Label(page, "hero", "Well done!", kit::kHero).At(0, 850);

  // Positions within the dialog are relative to its `content`, while `panel` moves the dialog as a
  // whole.
  const auto dialog = kit::Dialog(page, "Daily gift", 1400, [] {});
  dialog.panel.At(0, -60);
  kit::SunRays(dialog.content, "rays").At(0, 370).Sized(560, 560);
  kit::Picture(dialog.content, "chest", "ChestDisplay_Atlas/chest_3").At(0, 390).Sized(300, 300);
  kit::TimerPill(dialog.content, "timer", "2d 14h").At(0, 190);
  Node& rewards = kit::Row(kit::Well(dialog.content, "well").At(0, -10).Sized(780, 270), "rewards");
  kit::RewardTile(rewards, "coins", Art("Currency_Atlas/coin_pile_2"), "2,500");
  kit::RewardTile(rewards, "hearts", Art("SpecialIcon_Atlas/unlimited_heart"), "30m");
  kit::RewardTile(rewards, "magnet", Art("Booster_Atlas/remove_item"), "x2").Sized(140, 146);
  kit::Label(dialog.content, "message", "Come back tomorrow for an even bigger gift!").At(0, -250).Sized(760, 150);
  Node& buttons = kit::Row(dialog.content, "buttons").Anchor(anchor::kBottom).At(0, 150);
  kit::TextButton(buttons, "double", "x2", Tone::Yellow, Art("Kit/icon_video")).Sized(340, 160);
  kit::TextButton(buttons, "claim", "Claim").Sized(420, 160);
  kit::Label(dialog.content, "note", "One gift a day", kit::kCaption).Anchor(anchor::kBottom).At(0, 30).Sized(700, 56);

  // Added after the dialog, on the page itself, so the bubble and the hand are not bound to the
  // dialog's panel.
  Node& bubble = kit::Bubble(page, "bubble").At(-100, -900).Sized(560, 150);
  kit::Label(bubble, "hint", "Tap to continue").Stretch(30);
  kit::Picture(page, "hand", "Kit/hand").At(330, -960);
}

// Puts the widgets in their less usual states: overlong words, disabled, shrunk, nearly empty,
// filled in and opened.
void BuildWidgetsPage(Node& page) {
  Node& column = kit::Column(kit::Panel(page, "panel").Sized(1040, 2200), "column", 22);
  // The return type is needed: a lambda without it would return a `Node` by value, not the row in
  // the tree.
  const auto row = [&column](float height) -> Node& { return kit::Row(column, "row").Sized(900, height); };
  kit::Ribbon(column, "ribbon", kLongText, Tone::Red);
  kit::Ribbon(column, "small_ribbon", "Best value", Tone::Purple).Sized(520, 130);
  kit::PriceButton(column, "revive", "Play on", "900").Sized(680, 200);
  Node& wide = row(160);
  kit::TextButton(wide, "long", kLongText, Tone::Blue).Sized(440, 160);
  kit::TextButton(wide, "disabled", "Claim").Sized(440, 160)->SetInteractable(false);
  Node& small = row(110);
  kit::TextButton(small, "quit", "Quit", Tone::Red).Sized(260, 110);
  // A price without a caption, unlike "Play on" above.
  kit::PriceButton(small, "price", "", "1,200", Tone::Purple).Sized(320, 110);
  kit::TextButton(small, "tiny", "$1.99", Tone::Grey).Sized(200, 84);
  Node& icons = row(148);
  kit::IconButton(icons, "home", Art("Kit/icon_home"), Tone::Red);
  kit::IconButton(icons, "restart", Art("Kit/icon_restart"), Tone::Yellow);
  kit::IconButton(icons, "music", Art("Kit/icon_music"), Tone::Green, kit::ButtonShape::Round);
  kit::IconButton(icons, "info", Art("Kit/icon_info"), Tone::Blue, kit::ButtonShape::Round).Sized(90, 95);
  kit::Spinner(icons, "spinner");
  Node& toggles = row(100);
  kit::Toggle(toggles, "on", true);
  kit::Toggle(toggles, "off");
  kit::Checkbox(toggles, "ticked", true);
  kit::Checkbox(toggles, "clear");
  kit::Slider(column, "slider", 0.6f);
  // One hundredth of 640 is 6.4 units, far less than the bar's height of 48, which tries the
  // smallest fill.
  kit::ProgressBar(column, "begun", Tone::Blue).Sized(640, 48)->SetValue(0.01f);
  Node& fields = row(120);
  kit::TextField(fields, "empty", "Enter code").Sized(420, 120);
  kit::TextField(fields, "filled").Sized(420, 120)->SetValue("Nông dân");
  // Opened, so that the list of choices is drawn and checked as well.
  kit::Dropdown(column, "language", {"English", "Tiếng Việt", "Deutsch"}).Sized(420, 110)->Open();

  // Three cards of 140 make 420, more than the well's 350, so the list has something to scroll.
  const auto list = kit::ScrollList(kit::Well(column, "well").Sized(880, 350), "list").Stretch(8);
  kit::Label(kit::Card(list->Content(), "card").Sized(820, 140), "label", "A plain card", kit::kHeading);
  for (const Tone tone : {Tone::Yellow, Tone::Blue}) {
    kit::Label(kit::Card(list->Content(), "card", tone).Sized(820, 140), "label", "A toned card", kit::kNumber);
  }
}

struct Page {
  const char* name;
  void (*build)(Node&);
};

// Opens an offscreen window only when pictures are wanted; otherwise pages are built and laid out
// without one.
class KitGallery : public EngineTest {
 protected:
  KitGallery() {
    if (const char* file = std::getenv("ZIZOVAZA_GALLERY")) {
      _file = file;
      _window.emplace(WindowOptions{.offscreen = true});
    }
  }

  Node& Show(const Page& page, Vec2 screen) {
    // Must come before the canvas is made, so that the page is built for this screen size.
    Camera::Main().SetScreenSize(screen);
    Node& canvas = Node::Create(page.name).Add<Canvas>().GetNode();
    kit::CoverBackground(canvas, "background", Art("Loading/background"));
    page.build(canvas);
    // Lets the layout settle before the picture is taken and the caller measures the texts.
    Step(2);
    if (_window) {
      // With the variable at `out/shot.png`, the loading page at 720 by 1280 is saved as
      // `out/shot_loading_720x1280.png`. The given name itself is not written.
      const std::string name = fmt::format("{}_{}_{}x{}.png", _file.stem().string(), page.name, screen.x, screen.y);
      _window->SaveScreenshot(_file.parent_path() / name);
    }
    // The canvas stays alive for the caller, who has to destroy it before showing the next page.
    return canvas;
  }

 private:
  std::filesystem::path _file;
  std::optional<Window> _window;
};

/// The words stay on the plate, button or card that they belong to.
void ExpectInsideItsWidget(const Text& text) {
  const Node* widget = text.GetNode().Parent();
  // The words of some widgets sit on an inner node named "face"; the widget to measure against is
  // one level further up.
  if (widget->Name() == "face") widget = widget->Parent();
  const Rect ink = text.GetNode().WorldTransform().Bounds(text.TextBounds());
  // Joining the ink to the widget's rectangle leaves it unchanged only if the ink lies wholly
  // inside.
  EXPECT_EQ(widget->WorldRect().Union(ink), widget->WorldRect()) << text.GetNode().Path();
}

TEST_F(KitGallery, EveryWidgetHasItsArtAndKeepsItsTextInside) {
  std::vector<std::string> errors;
  // The listener refers to the local `errors`, so it is disconnected by the same `&log` key before
  // the test returns.
  Log::OnLine().Connect(&log, [&errors](const LogLine& line) {
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  });

  for (const Page& page :
       {Page{"loading", BuildLoadingPage}, Page{"dialog", BuildDialogPage}, Page{"widgets", BuildWidgetsPage}}) {
    // Width to height is 0.56, 0.43 and 0.75: a common phone, a very tall one and a tablet.
    for (const Vec2 screen : {Vec2{720, 1280}, Vec2{540, 1260}, Vec2{900, 1200}}) {
      Node& canvas = Show(page, screen);
      for (const Text* text : canvas.GetAllInChildren<Text>()) {
        // An empty text has no ink to measure.
        if (!text->GetText().empty()) ExpectInsideItsWidget(*text);
      }
      canvas.Destroy();
    }
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
  Log::OnLine().Disconnect(&log);
}

}  // namespace
}  // namespace zv
