/*
 * Drives toggles, sliders, text fields and dropdowns with simulated touches and keys, then reads
 * their state. Touches are given in canvas units with the origin at the centre and y pointing up.
 * Send feeds all its events before one step, so a whole list of keys is handled in order within a
 * single frame.
 */
#include "engine/ui/clip_mask.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/window/device.h"
#include "support/ui_test.h"

namespace zv {
namespace {

class ControlsTest : public UiTest {
 protected:
  void Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) input.Feed(event);
    Step();
  }
};

TEST_F(ControlsTest, AToggleGroupKeepsExactlyOneOn) {
  auto& group = canvas.Add<ToggleGroup>();
  auto& left = canvas.AddChild("left").At(-100, 0).Sized(100, 100).Add<Toggle>(true);
  auto& right = canvas.AddChild("right").At(100, 0).Sized(100, 100).Add<Toggle>();
  left.SetGroup(group);
  right.SetGroup(group);
  for (int tap = 0; tap < 2; ++tap) {
    // The second pass taps the toggle that is already on, which must not switch it off.
    Tap({100, 0});
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
  }
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndMovesItsFill) {
  auto& slider = canvas.AddChild("slider").Sized(400, 50).Add<Slider>();
  Node& fill = slider.GetNode().AddChild("fill");
  slider.SetFill(fill);
  // The slider spans -200 to 200, so -100 is a quarter of the way and the fill is 400 / 4 = 100
  // wide.
  Tap({-100, 0});
  EXPECT_NEAR(fill.Size().x, 100, 0.1f);
  // The finger leaves both the end and the height of the slider; the value still follows and stops
  // at 1.
  Drag({0, 0}, {400, 90});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWithinItsLimit) {
  auto& field = canvas.AddChild("field").Sized(400, 90).Add<TextField>();
  field.characterLimit = 5;
  std::string submitted;
  field.OnSubmit.Connect([&](const std::string& text) { submitted = text; });

  Send({TextInput{"unheard"}});
  Tap({0, 0});
  // The line break is dropped and the limit counts characters, not bytes, so N is the fifth and
  // last to fit.
  Send({TextInput{"Việt\nNam"}});
  EXPECT_EQ(field.Value(), "ViệtN");
  // Two steps left put the caret before t. Backspace takes the whole ệ, Delete takes t, and the
  // Backspace after Home finds nothing to remove.
  Send({Key::Left, Key::Left, Key::Backspace, Key::Delete, Key::Home, Key::Backspace, TextInput{"ô"}, Key::Enter});
  EXPECT_EQ(submitted, "ôViN");
  EXPECT_FALSE(field.IsEditing());

  field.SetValue("<b>x");
  Step();
  EXPECT_EQ(field.Label().PlainText(), "<b>x");

  // Enter ended the editing and no tap follows, yet typing is heard again. The a replaces the
  // selection and the b comes after it.
  field.SelectAll();
  Send({TextInput{"a"}, TextInput{"b"}});
  EXPECT_EQ(field.Value(), "ab");
  field.SelectAll();
  Send({Key::Backspace});
  EXPECT_EQ(field.Value(), "");
}

TEST_F(ControlsTest, ANumberFieldFiltersWhatIsPastedAndEndsOnAPressElsewhere) {
  auto& field = canvas.AddChild("field").Sized(400, 90).Add<TextField>();
  field.content = TextField::Content::Integer;
  Device::Get().SetClipboard("-1a-2");
  Tap({0, 0});
  // The paste loses its letter and its second minus sign. The 9 typed at Home is refused, as a
  // digit cannot stand before the minus.
  Send({Key::Paste, Key::Home, TextInput{"9"}});
  EXPECT_EQ(field.Value(), "-12");
  Tap({0, 500});
  EXPECT_FALSE(field.IsEditing());
}

TEST_F(ControlsTest, ADropdownOpensOverMasksAndLaterSiblingsAndPicksARow) {
  auto& dropdown = canvas.AddChild("dropdown").Sized(400, 90).Add<Dropdown>();
  auto& under = canvas.AddChild("under").At(0, -180).Sized(400, 90).Add<Toggle>();
  dropdown.GetNode().Add<ClipMask>();
  dropdown.SetOptions({"coins", "hearts", "keys"});

  Tap({0, 0});
  // The row for "hearts" opens where under lies. The tap must reach the row, although under is a
  // later sibling and the mask would cut the list off.
  Tap({0, -180});
  EXPECT_EQ(dropdown.Caption(), "hearts");
  EXPECT_FALSE(dropdown.IsOpen() || under.IsOn());

  Tap({0, 0});
  Tap({0, 900});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Value(), 1);
}

}  // namespace
}  // namespace zv
