#include "ui/toast/activity_toast.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kMoveUpDistance = 40;
constexpr float kMoveSeconds = 0.3f;
constexpr float kHoldSeconds = 0.7f;
constexpr Vec2 kMargin{64, 44};
constexpr float kMinTextWidth = 320;
constexpr float kMaxTextWidth = 860;

const Sprite* BackgroundOf(ToastType toastType) {
  switch (toastType) {
    case ToastType::NORMAL:
      return Art("Kit/toast");
    case ToastType::WARNING:
      return kit::Toned("card", kit::Tone::Red);
  }
  throw std::invalid_argument("toastType");
}

}  // namespace

void ActivityToast::Build() {
  _holder = GetNode().AddChild("toast").SetActive(false);
  _canvasGroup = _holder->Add<CanvasGroup>();
  _background = kit::Picture(*_holder, "background", BackgroundOf(ToastType::NORMAL)).Stretch();
  _txtInfo = kit::Label(*_holder, "message", "", kit::kOverlay).Stretch(kMargin.x, kMargin.y, kMargin.x, kMargin.y);
}

void ActivityToast::ShowToast(std::string value, float posY, ToastType toastType) {
  if (_holder->IsActiveSelf()) return;
  _background->SetSprite(BackgroundOf(toastType));
  SetMessage(std::move(value));
  Rise(posY);
}

void ActivityToast::ShowToastClearOf(std::string value, Rect keepClear) {
  // Between the toast and what it keeps clear of.
  constexpr float kGap = 24;
  if (_holder->IsActiveSelf()) return;
  _background->SetSprite(BackgroundOf(ToastType::NORMAL));
  SetMessage(std::move(value));
  const Node& parent = *_holder->Parent();
  const float areaBottom = parent.ToLocal(Vec3(keepClear.min, 0)).y;
  const float areaTop = parent.ToLocal(Vec3(keepClear.max, 0)).y;
  // From the lower edge where it starts to the upper edge where it fades out, about its resting height.
  const float half = _holder->Size().y / 2;
  const float lowest = -kMoveUpDistance / 2 - half;
  const float highest = 2 * kMoveUpDistance + half;
  const bool crosses = keepClear.Width() > 0 && lowest - kGap < areaTop && highest + kGap > areaBottom;
  Rise(crosses ? areaTop + kGap - lowest : 0);
}

void ActivityToast::Rise(float posY) {
  _holder->At(0, posY - kMoveUpDistance / 2).SetActive(true);
  _canvasGroup->SetAlpha(0);

  Sequence(*this)
      .Append(tween::AnchoredMoveY(*_holder, posY + kMoveUpDistance, kMoveSeconds))
      .Join(tween::Fade(*_canvasGroup, 1, kMoveSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(tween::AnchoredMoveY(*_holder, posY + 2 * kMoveUpDistance, kMoveSeconds))
      .Join(tween::Fade(*_canvasGroup, 0, kMoveSeconds))
      .OnComplete([this] { _holder->SetActive(false); });
}

void ActivityToast::SetMessage(std::string value) {
  // Spare room, so that rounding never breaks a line that was measured to fit.
  constexpr float kSlack = 4;
  _txtInfo->SetText(std::move(value));
  const Vec2 text = _txtInfo->PreferredSize(kMaxTextWidth) + kSlack;
  _holder->SetSize(Vec2(std::max(text.x, kMinTextWidth), text.y) + 2.0f * kMargin);
}

}  // namespace zv
