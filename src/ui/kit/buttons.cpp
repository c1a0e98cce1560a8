/*
 * Builds the kit's buttons, from a bare one to one whose face of icon, texts and currency fits
 * itself to the button. The setters of `LabelButton` only change its parts, which `Build` must
 * have made before. `OnLayout` then compares what the face depends on with what it last fitted,
 * and calls `FitFace` only on a difference. The picture, icon, close and plus buttons all rest on
 * `BareButton`, which adds the response to presses; `LabelButton` adds its own.
 */
#include "ui/kit/buttons.h"

#include "ui/kit/press_feedback.h"

namespace zv::kit {
namespace {

// A text button's face, at the size below.
constexpr Vec2 kButtonSize{480, 160};
constexpr float kFaceHeight = 100;
/// Keeps a long text off the plate's rounded ends.
constexpr float kFaceMargin = 56;
/// The plate's base and shadow put its face above its centre.
constexpr float kFaceLift = 12;
constexpr float kIconSize = 92;
constexpr float kCurrencySize = 76;
constexpr float kPartGap = 14;
/// Small buttons get letters a little larger than their share, to stay readable.
constexpr float kSmallFaceBoost = 1.12f;
/// Below this share of its full size, a text reads better wrapped.
constexpr float kWrapBelowScale = 0.62f;
/// Of the text's width on one line; it keeps wide neighbours from squeezing the text away.
constexpr float kLeastWrappedWidth = 0.25f;

/// An icon button's icon, as fractions of the button.
constexpr Rect kIconArea{{0.17f, 0.25f}, {0.83f, 0.88f}};

// An empty text counts as zero wide, which makes `LineUpFace` leave out its gap as well.
float WidthOf(const Text& text) { return text.GetText().empty() ? 0 : text.PreferredSize().x; }

}  // namespace

void LabelButton::Build() {
  Button::Build();
  Node& node = GetNode().SetSize(kButtonSize);
  _plate = Picture(node, "plate", Toned("button", Tone::Green)).Stretch();
  _face = node.AddChild("face");
  _icon = Picture(*_face, "icon", nullptr);
  _label = kit::Label(*_face, "label", "", kButton);
  _currency = Picture(*_face, "currency", nullptr);
  _price = kit::Label(*_face, "price", "", kButton);
  MakeResponsive(*this);
}

void LabelButton::SetPrice(std::string price, const Sprite* currency) {
  // Must come before the next line, which moves the price away and would leave nothing to test.
  _currency->SetSprite(price.empty() ? nullptr : currency);
  _price->SetText(std::move(price));
}

void LabelButton::SetTone(Tone tone) {
  _plate->SetSprite(Toned("button", tone));
  for (const Ref<Text>& text : {_label, _price}) {
    TextStyle style = text->Style();
    // Colours are not among the `FaceInputs`, so a new tone alone does not fit the face again.
    style.outlineColor = style.shadowColor = OutlineOf(tone);
    text->SetStyle(style);
  }
}

void LabelButton::OnLayout() {
  FaceInputs inputs{GetNode().Size(), _label->GetText(), _price->GetText(), _icon->GetSprite(), _currency->GetSprite()};
  if (inputs == _fitted) return;
  _fitted = std::move(inputs);
  FitFace(_fitted.size);
}

void LabelButton::FitFace(Vec2 size) {
  const float heightRatio = size.y / kButtonSize.y;
  const float plateScale = std::min(1.0f, heightRatio);
  // A button of 240 by 80 has a height ratio of 0.5, but its face may reach 0.56. The boost never
  // lifts a face above 1; only a button higher than 160 does that.
  const float fullScale = std::max(heightRatio, std::min(1.0f, heightRatio * kSmallFaceBoost));
  const float room = std::max(0.0f, size.x - 2 * kFaceMargin * plateScale);

  const float labelWidth = WidthOf(*_label);
  float width = LineUpFace(labelWidth);
  // At 480 by 160 the room is 368. A lone text 600 wide would need a scale below 0.62 and wraps if
  // it has a space; one 590 wide stays on one line and shrinks.
  const bool wraps = room < width * fullScale * kWrapBelowScale && _label->GetText().contains(' ');
  _label->SetWrap(wraps);
  if (wraps) {
    const float otherParts = width - labelWidth;
    // The room is divided by the scale because the parts are lined up at full size. The parts are
    // placed a second time, since a narrower label moves those after it.
    width = LineUpFace(std::max(room / fullScale - otherParts, labelWidth * kLeastWrappedWidth));
  }
  // The least label width can still make the face wider than the room, so the scale is worked out
  // from the final width. A face with no parts has width zero and must not be divided by.
  const float scale = std::min(_faceScaleCap, width > 0 ? std::min(fullScale, room / width) : fullScale);
  _face->Sized(width, kFaceHeight).At(0, kFaceLift * plateScale).SetLocalScale(scale);
}

float LabelButton::FaceScale() const { return _face->LocalScale().x; }

void LabelButton::CapFaceScale(float cap) {
  _faceScaleCap = cap;
  // The cap is not among the compared inputs, so forgetting the last fit is what makes the next
  // layout apply it.
  _fitted = {};
}

float LabelButton::LineUpFace(float labelWidth) {
  float end = 0;
  // Places a part by its centre and moves `end` to its right edge. An icon of 92 and a label of
  // 200 get centres at 46 and 206, and end at 306. A part of zero width adds neither width nor
  // gap.
  const auto append = [&end](const Component& part, float width) {
    if (width > 0 && end > 0) end += kPartGap;
    part.GetNode().Anchor(anchor::kLeft).At(end + width / 2, 0).Sized(width, kFaceHeight);
    end += width;
  };
  append(*_icon, _icon->GetSprite() ? kIconSize : 0);
  append(*_label, labelWidth);
  append(*_currency, _currency->GetSprite() ? kCurrencySize : 0);
  append(*_price, WidthOf(*_price));
  return end;
}

Widget<LabelButton> TextButton(Node& parent, std::string name, std::string text, Tone tone, const Sprite* icon) {
  auto& button = parent.AddChild(std::move(name)).Add<LabelButton>();
  button.SetText(std::move(text));
  button.SetTone(tone);
  button.SetIcon(icon);
  return button;
}

Widget<LabelButton> PriceButton(Node& parent, std::string name, std::string text, std::string price, Tone tone) {
  const auto button = TextButton(parent, std::move(name), std::move(text), tone);
  button->SetPrice(std::move(price));
  return button;
}

Widget<Button> IconButton(Node& parent, std::string name, const Sprite* icon, Tone tone, ButtonShape shape) {
  const Sprite* plate = Toned(shape == ButtonShape::Round ? "round" : "square", tone);
  const auto button = PictureButton(parent, std::move(name), plate);
  // The anchors keep the icon in proportion when the button is resized: at 140 by 148 its area is
  // about 92 by 93.
  Picture(button.GetNode(), "icon", icon).Stretch().GetNode().SetAnchors(kIconArea.min, kIconArea.max);
  return button;
}

Widget<Button> PictureButton(Node& parent, std::string name, const Sprite* sprite) {
  const auto button = BareButton(parent, std::move(name));
  // Without a sprite the button has no size of its own, and the caller has to give it one.
  if (sprite) button.GetNode().SetSize(sprite->size);
  Picture(button.GetNode(), "plate", sprite).Stretch();
  return button;
}

Widget<Button> CloseButton(Node& parent, std::string name) {
  return PictureButton(parent, std::move(name), Art("Kit/close"));
}

Widget<Button> PlusButton(Node& parent, std::string name) {
  return PictureButton(parent, std::move(name), Art("Kit/plus"));
}

Widget<Button> BareButton(Node& parent, std::string name) {
  auto& button = parent.AddChild(std::move(name)).Add<Button>();
  MakeResponsive(button);
  return button;
}

}  // namespace zv::kit
