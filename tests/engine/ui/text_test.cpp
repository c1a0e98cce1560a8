/*
 * Checks how marked-up text is read, wrapped, shrunk, measured and drawn. Label builds a node of a
 * given size with one text on it, and measurements are taken from it without a frame step. Caret
 * offsets count UTF-8 bytes, while places are relative to the centre of the node.
 */
#include "engine/ui/text.h"

#include "engine/render/frame_builder.h"
#include "engine/text/rich_text.h"
#include "engine/values/text.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class TextTest : public EngineTest {
 protected:
  static Text& Label(std::string text, Vec2 size = Vec2(0), TextStyle style = {}) {
    return Node::Create("label").SetSize(size).Add<Text>(std::move(text), style);
  }
  static int Lines(const Text& text) {
    // Works the line count back from the height, as a line is the fitted font size times the line
    // spacing.
    return RoundToInt(text.TextBounds().Height() / text.FittedFontSize() / text.Style().lineSpacing);
  }
};

TEST_F(TextTest, ReadsKnownTagsAndShowsTheRest) {
  // Malformed or unknown tags stay visible, stray closing tags vanish, and each broken byte
  // becomes one U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"<b><color=#1E5AA8>a</color></b><br><size=50%>b", "a\nb"},
      {"1 < 2 <x> <color=#12> <size=big> <", "1 < 2 <x> <color=#12> <size=big> <"},
      {"</color>a</b>", "a"},
      {"a\xFF<b>\xE1\xBA", "a\uFFFD\uFFFD\uFFFD"}};
  for (const auto& [source, plain] : cases) EXPECT_EQ(Label(source).PlainText(), plain);
  EXPECT_EQ(Label("<b>name", {}, {.richText = false}).PlainText(), "<b>name");

  const auto nested = ParseRichText("<color=red>a<color=#0000FF>b</color>c</color>d", {});
  EXPECT_EQ(nested.at(1).markup.color, Color::Rgb(0x0000FF));
  // Closing the inner colour brings back the red around it, and after the outer one no colour is
  // set.
  EXPECT_EQ(nested.at(2).markup.color, Color::Rgb(0xFF0000));
  EXPECT_FALSE(nested.at(3).markup.color);
}

TEST_F(TextTest, WrapsAtBlanksAndSplitsOnlyWhatCannotFit) {
  const TextStyle style{.align = TextAlign::Left, .wrap = true, .shrinkToFit = false};
  const float width = Label("farm farm").PreferredSize().x;
  const Text& words = Label("farm farm farm", {width, 500}, style);
  EXPECT_EQ(Lines(words), 2);
  // Offset 10 is the start of the third word, which has moved to the left edge of the second line.
  EXPECT_FLOAT_EQ(words.CaretRect(10).min.x, -width / 2);
  EXPECT_EQ(Lines(Label("farmfarmfarm", {width, 500}, style)), 2);
  // Even a width too small for one letter puts a letter on each line, so the wrapping still moves
  // forward.
  EXPECT_EQ(Lines(Label("farm", {1, 500}, style)), 4);
}

TEST_F(TextTest, ShrinksToFitAndGrowsBack) {
  Text& text = Label("Congratulations", {200, 500}, {.wrap = true});
  // With both wrapping and shrinking on, a single word is made smaller instead of being split.
  EXPECT_EQ(Lines(text), 1);
  EXPECT_NEAR(text.TextBounds().Width(), 200, 1);
  text.GetNode().Sized(1000, 48);
  EXPECT_EQ(text.FittedFontSize(), 48);
  // Shrinking stops at minSize, although the word is still too wide.
  EXPECT_EQ(Label("Congratulations", {50, 500}, {.minSize = 30}).FittedFontSize(), 30);
}

TEST_F(TextTest, CaretsStandBetweenWholeCharacters) {
  const Text& text = Label("Việt\nfi", {500, 200});
  // Offsets 3 and 4 are left out because they lie inside the three bytes of ệ.
  for (const std::size_t offset : {0, 1, 2, 5, 6, 7, 8, 9})
    EXPECT_EQ(text.CaretAt(text.CaretRect(offset).Center()), offset);
  // A point far up and to the right gives the end of the first line, before its line break.
  EXPECT_EQ(text.CaretAt({999, 999}), 6u);
  EXPECT_EQ(Label("", {500, 200}, {.align = TextAlign::Right}).CaretRect(0).min.x, 250);
  EXPECT_EQ(Label("e\u0302\u0301").PreferredSize(), Label("ế").PreferredSize());
}

TEST_F(TextTest, DrawingRecoversFromAFullGlyphAtlas) {
  std::string many;
  // Asks for 4096 different characters in one frame.
  for (char32_t code = 0x4E00; code < 0x5E00; ++code) AppendUtf8(many, code);
  Text& text = Label(many);
  FrameBuilder builder;
  builder.Build();
  text.SetText("WM");
  text.SetFontSize(1);
  builder.Build();
  // Two letters at two triangles each: both must find room after the overflow.
  EXPECT_EQ(builder.Stats().triangles, 4);
}

}  // namespace
}  // namespace zv
