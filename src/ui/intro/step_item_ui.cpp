/*
 * Builds one step of an intro, hides it, and later slides and fades it in. `Build` derives the
 * layout from the node's height, so the node must have its size by then. It also makes the canvas
 * groups and the slides that `SetupAnim` and `ShowStep` use, so both must come after it. Whether
 * the number is odd decides the sides, the arrow's direction and the slide together.
 */
#include "ui/intro/step_item_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/animation/animation_presets.h"
#include "ui/animation/ui_animation_container.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kShowDuration = 0.4f;
constexpr float kTextDelay = kShowDuration * 0.25f;
constexpr float kPictureSide = 380;
constexpr float kPictureX = 280;
constexpr float kTextX = 200;
/// Of a step's height; the rest is the way to the next.
constexpr float kPictureShare = 0.8f;
constexpr float kArrowTilt = 35;
constexpr float kShadeAlpha = 1;

}  // namespace

void StepItemUI::Build() {
  Node& node = GetNode();
  const float height = node.Size().y;
  const float towards = MovesRight() ? 1 : -1;
  // The picture shrinks in a low step: 350 high gives a side of 280, while 520 high would give 416
  // and is held at 380.
  BuildPicture(-towards * kPictureX, std::min(kPictureSide, height * kPictureShare));

  const std::string text = LocalizeService::GetLocalizedString(TableName::Tutorial, _content.textKey);
  // A soft shade behind the caption keeps it readable over whatever text of the screen below shows through.
  Node& caption = node.AddChild("caption").At(towards * kTextX, 0).Sized(520, height * 0.6f);
  caption.AddChild("shade")
      .Stretch(-150, -110, -150, -110)
      .Add<Image>(Art("Kit/glow"), ImageMode::Simple)
      .SetColor(kit::kNight.WithAlpha(kShadeAlpha));
  kit::Label(caption, "description", text, kit::kOverlay).Stretch();
  _textCanvasGroup = caption.Add<CanvasGroup>();
  if (_hasArrow) {
    // Centred on the step's lower edge, halfway to a next step that is stacked right below.
    Node& arrow = kit::Picture(node, "arrow", "Kit/icon_arrow").At(0, -height / 2).Sized(130, 130).GetNode();
    _arrowCanvasGroup = arrow.SetLocalScale({towards, 1, 1}).SetLocalRotation(-towards * kArrowTilt).Add<CanvasGroup>();
  }
  _canvasGroup = node.Add<CanvasGroup>();
  _moveAnim = node.Add<UIAnimationContainer>(std::vector<UIAnimationContainer::AnimationEntry>{
      {ANIM_SLIDE_FROM_LEFT, AnimationPresets::Slide(MOVEEFFECT::FromLeft)},
      {ANIM_SLIDE_FROM_RIGHT, AnimationPresets::Slide(MOVEEFFECT::FromRight)}});
}

void StepItemUI::BuildPicture(float x, float side) {
  Node& picture = kit::Card(GetNode(), "picture").At(x, 0).Sized(kPictureSide, kPictureSide);
  // The card is laid out at full size and then scaled as a whole, so the art, the decoration and
  // the number keep their proportions. A side of 280 gives a scale of about 0.74.
  picture.SetLocalScale(side / kPictureSide);
  if (!_content.art.empty()) kit::Picture(picture, "art", _content.art).Stretch(40, 34, 40, 50);
  if (_content.decorate) _content.decorate(picture);
  Node& number = kit::Picture(picture, "step", kit::Toned("round", kit::Tone::Blue))
                     .Anchor(anchor::kTopLeft)
                     .At(18, -18)
                     .Sized(104, 110)
                     .GetNode();
  kit::Label(number, "label", std::to_string(_number), kit::kNumber).Stretch(14, 10, 14, 24);
}

void StepItemUI::SetupAnim() {
  for (const Ref<CanvasGroup>& group : {_canvasGroup, _textCanvasGroup, _arrowCanvasGroup}) {
    // A step without an arrow has no group for it.
    if (group) group->SetAlpha(0);
  }
}

void StepItemUI::ShowStep() {
  _moveAnim->Play(MovesRight() ? ANIM_SLIDE_FROM_LEFT : ANIM_SLIDE_FROM_RIGHT);
  tween::Fade(*_canvasGroup, 1, kShowDuration);
  tween::Fade(*_textCanvasGroup, 1, kShowDuration).Delay(kTextDelay);
  // Starts after 0.1 + 0.4 = 0.5 seconds, just as the caption's fade ends.
  if (_arrowCanvasGroup) tween::Fade(*_arrowCanvasGroup, 1, kShowDuration).Delay(kTextDelay + kShowDuration);
}

}  // namespace zv
