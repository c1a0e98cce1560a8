#include "ui/kit/names.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/values/text.h"

namespace zv::kit {
namespace {

constexpr std::string_view kEllipsis = "…";

/// The longest start of `text` that fits with an ellipsis after it.
std::string CutToFit(std::string_view text, const auto& fits) {
  for (std::size_t kept = Utf8Length(text); kept-- > 0;) {
    std::string cut(Utf8Prefix(text, kept));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    cut += kEllipsis;
    if (fits(cut)) return cut;
  }
  return std::string(kEllipsis);
}

/// Shows a text field's value by the rule for names while the field is idle: the field's own label, which scrolls,
/// stands aside for a label of the same style that shrinks and cuts.
class NameFieldFace final : public Component {
 public:
  explicit NameFieldFace(TextField& field) : _field(field) {}

 private:
  void Build() override {
    Node& area = _field->TextArea();
    _face = area.AddChild("name").Stretch().Add<Text>();
  }

  void OnLateUpdate() override {
    const bool editing = _field->IsEditing() || _field->Value().empty();
    _field->Label().GetNode().SetActive(editing);
    _face->GetNode().SetActive(!editing);
    if (editing) return;
    const TextStyle style = NameStyle(_field->Label().Style());
    if (style == _style && _field->Value() == _shown) return;
    _style = style;
    _shown = _field->Value();
    _face->SetStyle(style);
    ShowName(*_face, _shown);
  }

  Ref<TextField> _field;
  Ref<Text> _face;
  TextStyle _style;
  std::string _shown;
};

}  // namespace

float NameFloor(float size) { return std::min(size, std::max(kNameMinSize, size * kNameShrinkFloor)); }

TextStyle NameStyle(TextStyle style) {
  style.minSize = NameFloor(style.size);
  style.shrinkToFit = true;
  style.wrap = false;
  style.richText = false;
  return style;
}

std::string FitName(Text& label, std::string_view name, float room) {
  const float shrink = NameFloor(label.Style().size) / label.Style().size;
  const auto fits = [&](std::string_view shown) {
    label.SetText(std::string(shown));
    return label.PreferredSize().x * shrink <= room;
  };
  std::string shown = fits(name) ? std::string(name) : CutToFit(name, fits);
  label.SetText(shown);
  return shown;
}

void ShowName(Text& label, std::string_view name) { FitName(label, name, label.GetNode().Size().x); }

void ShowValueAsName(TextField& field) { field.GetNode().Add<NameFieldFace>(field); }

}  // namespace zv::kit
