/*
 * Builds switches, checkboxes, sliders, text fields, dropdowns and scrolling lists from engine
 * controls and kit pictures. The control holds the value, and the pictures follow it through a
 * signal or as parts handed to the control. The switch and the checkbox pass their starting value
 * to both the control and the look, since the signal between them is connected only afterwards.
 */
#include "ui/kit/inputs.h"

#include "engine/tween/tweens.h"
#include "engine/ui/stack_layout.h"
#include "ui/kit/press_feedback.h"

namespace zv::kit {
namespace {

constexpr Vec2 kFieldSize{640, 120};
constexpr float kFieldMargin = 34;
constexpr float kKnobSlideSeconds = 0.12f;

// Takes only the size from `kBody`, not its wrapping. Markup is off, so that typed text and option
// names show exactly as they are.
constexpr TextStyle FieldStyle(Color color) {
  TextStyle style = Aligned(Plain(kBody.size, color), TextAlign::Left);
  style.richText = false;
  return style;
}

/// A switch's track and knob. The knob slides once the switch has been seen, and is simply in place before.
class SwitchLook final : public Component {
 public:
  explicit SwitchLook(bool on) : _on(on) {}

  // Runs from `Build` for the first state and from the toggle's signal after that. The old slide
  // is stopped first, so that two never move the knob at once.
  void Show(bool on) {
    _on = on;
    _track->SetSprite(Art(on ? "Kit/toggle_on" : "Kit/toggle_off"));
    _slide.Stop();
    if (_seen) {
      _slide = tween::AnchoredMoveX(*_knob, KnobX(), kKnobSlideSeconds).RealTime();
    } else {
      PlaceKnob();
    }
  }

 private:
  void Build() override {
    _track = Picture(GetNode(), "track", nullptr).Stretch();
    _knob = Picture(GetNode(), "knob", "Kit/knob").Stretch(0, -4, 0, -6).GetNode();
    Show(_on);
  }
  void OnLayout() override {
    _seen = true;
    // A layout during a slide leaves the knob to the tween; placing it here would make it jump to
    // the end.
    if (!_slide.IsAlive()) PlaceKnob();
  }
  void PlaceKnob() { _knob->At(KnobX(), _knob->AnchoredPosition().y); }
  // The knob's offset from the middle of the track, taking the knob to be as wide as the track is
  // high. At 190 by 96 that is 47 to the right when on and 47 to the left when off.
  float KnobX() const {
    const Vec2 size = GetNode().Size();
    return (size.x - size.y) / (_on ? 2.0f : -2.0f);
  }

  bool _on;
  bool _seen = false;
  Ref<Image> _track;
  Ref<Node> _knob;
  Tween _slide;
};

Node& FieldPlate(Node& parent, std::string name) {
  return Picture(parent, std::move(name), "Kit/text_field").GetNode().SetSize(kFieldSize);
}

// The highlight is added before the label, so that it lies behind the text.
void BuildOptionRow(Node& row, const std::string& option, bool selected) {
  if (selected) Picture(row, "highlight", "Kit/rounded").Stretch(12, 4, 12, 4)->SetColor(kSand);
  Label(row, "label", option, FieldStyle(selected ? kInk : kCocoa)).Stretch(kFieldMargin, 8, kFieldMargin, 8);
}

}  // namespace

Widget<zv::Toggle> Toggle(Node& parent, std::string name, bool on) {
  Node& node = parent.AddChild(std::move(name)).Sized(190, 96);
  auto& toggle = node.Add<zv::Toggle>(on);
  toggle.OnShownValueChanged.Connect(&node.Add<SwitchLook>(on), &SwitchLook::Show);
  MakeResponsive(toggle);
  return toggle;
}

Widget<zv::Toggle> Checkbox(Node& parent, std::string name, bool on) {
  Node& node = Picture(parent, std::move(name), "Kit/checkbox").GetNode();
  Node& tick = Picture(node, "tick", "Kit/icon_tick").Stretch(6, -6, -6, 10).SetActive(on).GetNode();
  auto& toggle = node.Add<zv::Toggle>(on);
  toggle.OnShownValueChanged.Connect(&tick, &Node::SetActive);
  MakeResponsive(toggle);
  return toggle;
}

Widget<zv::Slider> Slider(Node& parent, std::string name, float value) {
  // Half the knob's width of 88, so that at either end of its travel the knob's edge meets the
  // track's.
  constexpr float kTravelMargin = 44;
  // How far the fill reaches left of the travel: it starts 44 - 35 = 9 from the track's end. On
  // the right it runs 17.5 past the filled part, where the knob covers its end.
  constexpr float kFillLead = 35;
  Node& node = parent.AddChild(std::move(name)).Sized(560, 100);
  Picture(node, "track", "Kit/progress_track").Stretch(0, 20, 0, 20);
  Node& travel = node.AddChild("travel").Stretch(kTravelMargin, 29, kTravelMargin, 29);
  Node& filled = travel.AddChild("filled").Stretch();
  // The fill starts before the knob's travel does, at the end of the track.
  Picture(filled, "fill", Toned("progress", Tone::Green)).Stretch(-kFillLead, 0, -kFillLead / 2, 0);
  Node& handle = travel.AddChild("handle");
  Picture(handle, "knob", "Kit/knob").Sized(88, 95).At(0, -2);

  auto& slider = node.Add<zv::Slider>();
  slider.SetFill(filled);
  slider.SetHandle(handle);
  slider.SetValueWithoutNotify(value);
  return slider;
}

Widget<zv::TextField> TextField(Node& parent, std::string name, std::string placeholder) {
  auto& field = FieldPlate(parent, std::move(name)).Add<zv::TextField>();
  field.TextArea().Stretch(kFieldMargin, 14, kFieldMargin, 14);
  // A long value scrolls instead.
  TextStyle typed = FieldStyle(kInk);
  typed.shrinkToFit = false;
  field.Label().SetStyle(typed);
  // The placeholder keeps the shrinking that the typed text gives up.
  field.Placeholder().SetStyle(FieldStyle(kWoodDark.WithAlpha(0.55f)));
  field.Placeholder().SetText(std::move(placeholder));
  return field;
}

Widget<zv::Dropdown> Dropdown(Node& parent, std::string name, std::vector<std::string> options) {
  Node& node = FieldPlate(parent, std::move(name));
  // The right margin of 100 clears the arrow, which is 64 wide around a point 60 from the edge and
  // so reaches 92 in.
  Text& caption = Label(node, "label", "", FieldStyle(kInk)).Stretch(kFieldMargin, 14, 100, 14);
  Picture(node, "arrow", "Kit/icon_down").Anchor(anchor::kRight).At(-60, 0).Sized(64, 64);

  auto& dropdown = node.Add<zv::Dropdown>();
  dropdown.SetSkin({.buildPanel = [](Node& panel) { Picture(panel, "plate", "Kit/card").Stretch(0, -12, 0, -28); },
                    .buildRow = BuildOptionRow});
  // Connected before the options are set, so that a caption which that call announces reaches the
  // label, which starts out empty.
  dropdown.OnCaptionChanged.Connect(&caption, &Text::SetText);
  dropdown.SetOptions(std::move(options));
  MakeResponsive(dropdown);
  return dropdown;
}

Widget<ScrollView> ScrollList(Node& parent, std::string name, float spacing, Axis axis) {
  auto& list = parent.AddChild(std::move(name)).Stretch().Add<ScrollView>(axis);
  auto& stack = list.Content().Add<StackLayout>(axis, spacing);
  stack.fitToContent = true;
  // Pads both ends of the axis by the same gap as between items: three rows of 100 with a spacing
  // of 20 make a content 380 high.
  stack.padding = axis == Axis::Vertical ? Padding{0, spacing, 0, spacing} : Padding{spacing, 0, spacing, 0};
  return list;
}

}  // namespace zv::kit
