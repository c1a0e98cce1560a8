/*
 * Builds the popup that presents a new board element, then fills it from its data. `Build` makes
 * the empty picture and labels and keeps references to them, so it has to run before `Initialize`
 * sets their contents.
 */
#include "campaign/new_element/modal_new_element.h"

#include "campaign/win/celebration.h"
#include "engine/tween/tweens.h"
#include "ui/animation/animation_presets.h"
#include "ui/animation/tween_cui_animation.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void ModalNewElement::Build() {
  Node& root = GetNode();
  Node& showcase = root.AddChild("showcase").At(0, 170);
  kit::Picture(showcase, "glow", "Kit/glow").Sized(1300, 1300)->SetColor(kit::kSkyDark.WithAlpha(0.7f));
  kit::SunRays(showcase, "rays", kit::kCream).Sized(1150, 1150);
  _iconImage = kit::Picture(showcase, "icon", nullptr);
  // The floating runs on the icon's own node, apart from the pop-in, which scales the whole
  // showcase around it.
  _iconImage->GetNode().Add<TweenCUIAnimation>(AnimationPresets::Float()).Play();
  AddTwinkles(showcase, 340);
  // Grows the glow, rays, icon and twinkles together from nothing, overshooting a little before
  // settling at full size.
  tween::Scale(showcase, 1, 0.5f).From(0.0f).Eased(Ease::OutBack).Delay(0.1f);

  kit::Ribbon(root, "heading", Localized("new_element_heading"), kit::Tone::Purple).At(0, 730);
  _titleText = kit::Label(root, "title", "", kit::kHero).At(0, 540).Sized(940, 150);
  Node& card = kit::Card(root, "card").At(0, -300).Sized(900, 270);
  _descriptionText = kit::Label(card, "description", "").Stretch(50, 26, 50, 38);
  kit::TextButton(root, "close", Localized("new_element_close"))
      .At(0, -590)
      ->OnClick.Connect(this, &ModalNewElement::OnClose);
}

void ModalNewElement::OnClose() { Close(); }

Task<> ModalNewElement::Initialize(ModalNewElementData args) {
  const auto data = std::move(args);
  _iconImage->SetSprite(data.icon);
  // Without a sprite there is no native size to take.
  if (data.icon) _iconImage->SetNativeSize();
  _titleText->SetText(data.title);
  _descriptionText->SetText(data.description);
  return {};
}

}  // namespace zv
