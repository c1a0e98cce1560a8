/*
 * Writes lines to the log, opens the console and compares the rows it shows, then asks the default
 * font directly for the glyphs behind them. A character that the font cannot draw is expected as a
 * question mark in the row.
 */
#include "ui/debug/debug_console.h"

#include "core/scene/sorting_layers.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class DebugConsoleTest : public EngineTest {
 protected:
  // Runs after the `console` member has been made, but before a test opens it.
  DebugConsoleTest() { SortingLayers::Define(); }

  std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    // The console has other texts too; those on nodes named "text" are the log rows.
    for (const Text* text : console.GetNode().GetAllInChildren<Text>()) {
      if (text->GetNode().Name() == "text") rows.push_back(text->GetText());
    }
    return rows;
  }
  void Open() {
    console.SetPopupVisible(true);
    console.GetNode().Find("debug_popup")->Get<Button>()->Click();
  }

  DebugConsole& console = Node::CreatePersistent("debug_console").Add<DebugConsole>();
};

TEST_F(DebugConsoleTest, ShowsVietnameseAndTheLogsSignsAsTheyAreAndMarksWhatNoFaceDraws) {
  Log::Write(LogLevel::Warning, "[Ping] Không nhận được phản hồi từ IP.");
  Log::Write(LogLevel::Info, "stage 1 failed → retry ✔ ✖ ⏳");
  Open();
  Step(2);
  const std::vector<std::string> rows = ShownRows();
  EXPECT_NE(std::ranges::find(rows, "[Ping] Không nhận được phản hồi từ IP."), rows.end());
  EXPECT_NE(std::ranges::find(rows, "stage 1 failed → retry ✔ ✖ ?"), rows.end());

  // The face has none of these: each is drawn, with ink and room of its own.
  for (const char32_t sign : U"→←✖✗✘✔✓") {
    // A range over a string literal includes its closing zero, which is no sign to draw.
    if (sign == 0) continue;
    const auto glyphs = Font::Default().Shape(std::u32string(1, sign));
    ASSERT_EQ(glyphs.size(), 1);
    EXPECT_NE(glyphs.front().id, 0) << static_cast<int>(sign);
    EXPECT_GT(glyphs.front().advance, 0.5f) << static_cast<int>(sign);
    EXPECT_GE(Font::Default().Outline(glyphs.front().id).size(), 6) << static_cast<int>(sign);
  }
  EXPECT_EQ(Font::Default().Shape(U"\u23F3").front().id, 0) << "a sign without a drawing stays missing";
}

}  // namespace
}  // namespace zv
