/*
 * Plays one reward's pop-up on a node that can be used again, resetting what the last run changed.
 */
#include "ui/toast/short_item_reward.h"

#include "campaign/resources/item_reward.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace zv {
namespace {

constexpr float kTimeFadeIn = 0.25f;
constexpr float kTimeFadeOut = 1.25f;
// 2 * 0.25 + 1.25 = 1.75 seconds. The fade starts at 0.5 and lasts 1.25, so it ends together with
// the rise.
constexpr float kTimeShow = 2 * kTimeFadeIn + kTimeFadeOut;
constexpr float kSide = 150;
constexpr float kRise = 300;
constexpr float kStartScale = 0.5f;

}  // namespace

void ShortItemReward::Build() {
  _reward = GetNode().Add<ItemReward>();
  _group = GetNode().Sized(kSide, kSide).Add<CanvasGroup>();
}

void ShortItemReward::Play(const ResourceItem& item) {
  Node& node = GetNode().SetLocalScale(kStartScale);
  _reward->SetDataShortReward(item);
  // A finished run leaves the group transparent.
  _group->SetAlpha(1);
  // An older run would otherwise keep moving the node and deactivate it when it completes.
  StopTweens(*this);
  Sequence(*this)
      .Append(tween::Scale(node, 1, kTimeFadeIn))
      .Join(tween::AnchoredMoveY(node, node.AnchoredPosition().y + kRise, kTimeShow).Eased(Ease::Linear))
      .Insert(2 * kTimeFadeIn, tween::Fade(*_group, 0, kTimeFadeOut))
      .OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace zv
