#include "ui/toast/activity_toast.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kMoveUpDistance = 40;
constexpr float kMoveSeconds = 0.3f;
constexpr float kHoldSeconds = 0.7f;
constexpr Vec2 kMargin{64, 44};
constexpr float kMinTextWidth = 320;
constexpr float kMaxTextWidth = 860;
/// Between the toast and what it keeps clear of, and between it and the screen's edge.
constexpr float kGap = 24;
/// Of the screen, in both directions: what covers this much is a backdrop or a background, not a plate.
constexpr float kCoversScreen = 0.95f;
/// A drawing this much of the toast's size, or larger, could hold a toast: a panel, a card, a large picture.
constexpr float kPlateShare = 0.8f;

const Sprite* BackgroundOf(ToastType toastType) {
  switch (toastType) {
    case ToastType::NORMAL:
      return Art("Kit/toast");
    case ToastType::WARNING:
      return kit::Toned("card", kit::Tone::Red);
  }
  throw std::invalid_argument("toastType");
}

bool IsText(const Drawable& drawable) {
  const auto* text = dynamic_cast<const Text*>(&drawable);
  return text && !text->GetText().empty();
}

bool CoversScreen(const Rect& rect) {
  const Rect view = Camera::Main().View();
  const Vec2 covered = rect.Intersection(view).Size();
  return covered.x >= kCoversScreen * view.Width() && covered.y >= kCoversScreen * view.Height();
}

/// What the player sees under the toast and would not want hidden, in the world: each text, and each drawing about the
/// toast's size or larger, beneath it and above the last drawing that covers the whole screen (a modal's backdrop, a
/// screen's background). Smaller pictures (an animal, a tree, a badge) are what a toast may pass over.
std::vector<Rect> PlatesUnder(const Node& toast, Vec2 toastSize) {
  DrawList list;
  const std::vector<DrawItem>& items = list.Collect(Engine::Get().Root());
  std::vector<Rect> plates;
  for (const DrawItem& item : items) {
    const Node& node = item.drawable->GetNode();
    if (node.IsUnder(toast)) break;
    if (item.state.alpha * item.drawable->Alpha() <= 0) continue;
    const Rect rect = node.WorldRect().Intersection(item.state.clip);
    if (rect.IsEmpty()) continue;
    if (CoversScreen(rect)) {
      plates.clear();
    } else if (IsText(*item.drawable) ||
               (rect.Width() >= kPlateShare * toastSize.x && rect.Height() >= kPlateShare * toastSize.y)) {
      plates.push_back(rect);
    }
  }
  return plates;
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
  Rise(ClearRest(posY, {}));
}

void ActivityToast::ShowToastClearOf(std::string value, Rect keepClear) {
  if (_holder->IsActiveSelf()) return;
  _background->SetSprite(BackgroundOf(ToastType::NORMAL));
  SetMessage(std::move(value));
  Rise(ClearRest(0, keepClear));
}

float ActivityToast::ClearRest(float posY, Rect keepClear) const {
  const Node& parent = *_holder->Parent();
  const auto toLocal = [&parent](const Rect& world) {
    const Vec2 a = parent.ToLocal(Vec3(world.min, 0));
    const Vec2 b = parent.ToLocal(Vec3(world.max, 0));
    return Rect{glm::min(a, b), glm::max(a, b)};
  };
  std::vector<Rect> plates;
  const Vec2 size = _holder->Size();
  const Vec2 worldSize = Vec2(_holder->WorldRect().Size());
  for (const Rect& plate : PlatesUnder(GetNode(), worldSize)) plates.push_back(toLocal(plate));
  if (keepClear.Width() > 0) plates.push_back(toLocal(keepClear));

  // From the lower edge where it starts to the upper edge where it fades out, about its resting height.
  const float lowest = -kMoveUpDistance / 2 - size.y / 2;
  const float highest = 2 * kMoveUpDistance + size.y / 2;
  const Rect screen = toLocal(Camera::Main().View());
  // How much of what is under it the toast would hide on its way; none at all when it leaves the screen.
  const auto hidden = [&](float rest) -> std::optional<float> {
    const Rect path{{-size.x / 2, rest + lowest - kGap}, {size.x / 2, rest + highest + kGap}};
    if (path.min.y < screen.min.y || path.max.y > screen.max.y) return std::nullopt;
    float area = 0;
    for (const Rect& plate : plates) {
      const Rect covered = plate.Intersection(path);
      if (!covered.IsEmpty()) area += covered.Width() * covered.Height();
    }
    return area;
  };
  // Where it was asked to, or else just above or just below one of them: the spot that hides least, the nearest of
  // those that hide nothing.
  float best = posY;
  std::optional<float> bestHidden = hidden(posY);
  if (bestHidden == 0.0f) return posY;
  for (const Rect& plate : plates) {
    for (const float rest : {plate.max.y + kGap - lowest, plate.min.y - kGap - highest}) {
      const std::optional<float> area = hidden(rest);
      if (!area) continue;
      const bool better =
          !bestHidden || *area < *bestHidden || (*area == *bestHidden && std::abs(rest - posY) < std::abs(best - posY));
      if (better) {
        best = rest;
        bestHidden = area;
      }
    }
  }
  return best;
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
