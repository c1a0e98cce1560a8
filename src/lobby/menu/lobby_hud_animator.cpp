/*
 * Gives each piece two slides over the same data, at the same index in `items` and `showItems`.
 * Hiding plays the first backwards and showing plays the second forwards, and each returns a task
 * for all the slides together.
 */
#include "lobby/menu/lobby_hud_animator.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "ui/animation/animation_service.h"
#include "ui/animation/tween_cui_animation.h"

namespace zv {
namespace {

bool IsPlayable(const Ref<TweenCUIAnimation>& animation) { return animation && animation->IsActiveAndEnabled(); }

}  // namespace

Node& LobbyHudAnimator::Add(Node& piece, Vec2 hiddenOffset) {
  auto slideIn = std::make_shared<UIAnimationData>();
  slideIn->Effects.push_back({.type = TRIGGEREFFECT::Move,
                              .MoveType = MOVEEFFECT::Custom,
                              .Offset = Vec3(hiddenOffset, 0),
                              .Duration = kSlideDuration,
                              .EaseType = Ease::OutCubic});
  items.emplace_back(piece.Add<TweenCUIAnimation>(slideIn));
  showItems.emplace_back(piece.Add<TweenCUIAnimation>(slideIn));
  return piece;
}

float LobbyHudAnimator::Duration() const {
  // Stays 0 when no piece has been added.
  float longest = 0;
  for (const auto& item : items) {
    if (item) longest = std::max(longest, item->Duration());
  }
  return longest;
}

Task<> LobbyHudAnimator::HideAsync(const CancelToken& cancel) {
  std::vector<Task<>> slides;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!IsPlayable(items[i])) continue;
    items[i]->Rebuild();
    // The show slide is rebuilt here too, while the piece still rests in place. By the time
    // ShowAsync runs the piece has moved, so a rebuild there would take the hidden place for the
    // resting one.
    if (i < showItems.size() && showItems[i]) showItems[i]->Rebuild();
    slides.push_back(AnimationService::PlayReverseAsync(items[i].Get(), cancel));
  }
  return WhenAll(std::move(slides));
}

Task<> LobbyHudAnimator::ShowAsync(const CancelToken& cancel) {
  std::vector<Task<>> slides;
  for (size_t i = 0; i < showItems.size(); ++i) {
    if (!IsPlayable(showItems[i])) continue;
    // A hide cut short is still running.
    if (i < items.size() && items[i]) items[i]->Stop();
    slides.push_back(AnimationService::PlayAsync(showItems[i].Get(), cancel));
  }
  return WhenAll(std::move(slides));
}

}  // namespace zv
