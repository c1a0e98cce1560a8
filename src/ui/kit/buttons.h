#pragma once

#include <limits>

#include "engine/ui/button.h"
#include "ui/kit/basics.h"

namespace zv::kit {

/// A wide button whose face reads: icon, text, currency, price. Whichever of them it has are centred together, and
/// scale with the button's height and down to its width. A text that would get too small wraps.
class LabelButton final : public Button {
 public:
  void SetText(std::string text) { _label->SetText(std::move(text)); }
  /// Null for none.
  void SetIcon(const Sprite* icon) { _icon->SetSprite(icon); }
  /// An empty price shows none. The currency may be null, as for a store's price.
  void SetPrice(std::string price, const Sprite* currency = Art("Currency_Atlas/coin"));
  void SetTone(Tone tone);

  Text& Label() const { return *_label; }
  Text& PriceLabel() const { return *_price; }
  /// How much the face is scaled to fit, as last laid out.
  float FaceScale() const;
  /// Keeps the face at most this large, so that a row of buttons can share the size at which the longest fits.
  void CapFaceScale(float cap);

 private:
  /// All that the face's arrangement depends on. Measuring text is too dear to repeat in every frame.
  struct FaceInputs {
    Vec2 size{0};
    std::string text;
    std::string price;
    const Sprite* icon = nullptr;
    const Sprite* currency = nullptr;

    bool operator==(const FaceInputs&) const = default;
  };

  void Build() override;
  void OnLayout() override;
  void FitFace(Vec2 size);
  /// Puts the parts side by side at their full size, and gives their width.
  float LineUpFace(float labelWidth);

  FaceInputs _fitted;
  float _faceScaleCap = std::numeric_limits<float>::max();
  Ref<Image> _plate;
  Ref<Node> _face;
  Ref<Image> _icon;
  Ref<Text> _label;
  Ref<Image> _currency;
  Ref<Text> _price;
};

enum class ButtonShape { Round, Square };

/// 480 by 160.
Widget<LabelButton> TextButton(Node& parent, std::string name, std::string text, Tone tone = Tone::Green,
                               const Sprite* icon = nullptr);
/// A text button that ends in a coin and a price; the text may be empty.
Widget<LabelButton> PriceButton(Node& parent, std::string name, std::string text, std::string price,
                                Tone tone = Tone::Green);
/// 140 by 148, with the children "plate" and "icon".
Widget<Button> IconButton(Node& parent, std::string name, const Sprite* icon, Tone tone = Tone::Blue,
                          ButtonShape shape = ButtonShape::Square);
/// A button that is just a picture, its child "plate", at the picture's size.
Widget<Button> PictureButton(Node& parent, std::string name, const Sprite* sprite);
/// The red cross.
Widget<Button> CloseButton(Node& parent, std::string name = "close");
/// The small green plus of a counter.
Widget<Button> PlusButton(Node& parent, std::string name = "plus");
/// A button with no looks and no size yet, to build any face in.
Widget<Button> BareButton(Node& parent, std::string name);

}  // namespace zv::kit
