/*
 * Draws one step's card and animates it through being locked, unlocked, taken and moved. What it
 * shows is read from the service by _stepIndex, and _canBuy remembers the last state applied, so
 * that Refresh can tell a fresh unlock from a repeat. The card does not buy anything itself: a tap
 * is passed on through OnClickBuy. The controller later calls PlayPurchasedAnim or PlayMoveTo.
 */
#include "seasonal/chain_offer/views/chain_offer_step_item.h"

#include "campaign/win/celebration.h"
#include "commerce/purchases/iap_manager.h"
#include "core/messenger/world_messenger.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/chain_offer/views/chain_offer_item_reward.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kVanishScale = 0.6f;

/// The side of a reward by how many there are; a card shows no more than this has entries.
constexpr float kRewardSizes[] = {190, 166, 124, 96};

ChainOfferService& Offer() { return PlayerService::ChainOfferService(); }

}  // namespace

void ChainOfferStepItem::Build() {
  Node& node = GetNode().SetSize(kSize);
  _background = kit::Picture(node, "plate", chainOfferData.at(ChainOfferStepItemState::Lock).background).Stretch();
  _canBuyFx = node.AddChild("shine").At(0, 66);
  kit::SunRays(*_canBuyFx, "rays", kit::kSunDark).Sized(340, 340);
  AddTwinkles(*_canBuyFx, 190);
  AddRewards(Offer().Steps().at(_stepIndex).GetRewards());

  _purchaseBtn = kit::TextButton(node, "buy", {}).At(0, -100).Sized(330, 120);
  _purchaseBtn->OnClick.Connect(this, [this] { OnClickBuy.Emit(); });
  _lockAnim = node.AddChild("lock").At(160, -92).SetLocalScale(0.72f).Add<Rig>("chain_offer_lock");
  UpdatePrice();
  // Comes after the background, shine, button and lock exist, since ApplyState touches them all. A
  // card that can be bought from the start shows no unlock animation.
  ApplyState(Offer().CanBuyStep(_stepIndex), false);
}

// The store may become ready after the card is built, so the price is written again then.
void ChainOfferStepItem::OnCreate() { WorldMessenger::Sub<IAPReadyMessage>(this, &ChainOfferStepItem::UpdatePrice); }

void ChainOfferStepItem::AddRewards(const std::vector<ResourceItem>& rewards) {
  Node& row = kit::Row(GetNode(), "rewards", 0).At(0, 68);
  const size_t count = std::min(rewards.size(), std::size(kRewardSizes));
  for (size_t i = 0; i < count; ++i) {
    auto& slot = row.AddChild("reward").Add<ChainOfferItemReward>();
    // Two rewards are 166 wide each, four or more 96. With no rewards the loop does not run, so
    // `count - 1` cannot wrap.
    slot.GetNode().SetSize(Vec2(kRewardSizes[count - 1]));
    slot.SetData(rewards[i]);
  }
}

void ChainOfferStepItem::UpdatePrice() {
  const ChainOfferStepCsv& step = Offer().Steps().at(_stepIndex);
  _purchaseBtn->SetText(step.IsIap() ? Offer().GetLocalizedPrice(step) : Localized("chain_offer_free"));
}

void ChainOfferStepItem::Refresh() {
  const bool canBuy = Offer().CanBuyStep(_stepIndex);
  // The unlock plays only on the change from locked to buyable; a further Refresh applies the
  // state without it.
  ApplyState(canBuy, canBuy && !_canBuy);
}

void ChainOfferStepItem::ApplyState(bool canBuy, bool playUnlock) {
  _canBuy = canBuy;
  const auto look = chainOfferData.find(canBuy ? ChainOfferStepItemState::Canbuy : ChainOfferStepItemState::Lock);
  if (look != chainOfferData.end()) _background->SetSprite(look->second.background);
  _purchaseBtn->SetInteractable(canBuy);
  _canBuyFx->SetActive(canBuy);
  // The lock stays visible while its unlock animation runs, and the callback below hides it at the
  // end.
  _lockAnim->GetNode().SetActive(playUnlock || !canBuy);
  if (playUnlock) {
    _lockAnim->Play("unlock", false, Bind(this, [this] { _lockAnim->GetNode().SetActive(false); }));
  } else {
    _lockAnim->Loop("idle");
  }
}

void ChainOfferStepItem::PlayPurchasedAnim(Node& root) {
  _purchaseBtn->SetInteractable(false);
  _lockAnim->GetNode().SetActive(false);
  _canBuyFx->SetActive(false);
  // A running move would go on changing the anchored position, which means something else under
  // the new parent.
  _move.Stop();

  Node& node = GetNode();
  // Measured before the parent and pivot change. Setting the position to this point once the pivot
  // is central keeps the card where it was and makes it scale about its middle.
  const Vec3 centre = node.ToWorld(Vec3(node.LocalRect().Center(), 0));
  node.SetParent(root, true).SetPivot(anchor::kCenter).SetPosition(centre);
  Sequence(node)
      .Append(tween::Scale(node, bounceScale, bounceDuration).Eased(Ease::OutBack))
      .Append(tween::Scale(node, kVanishScale, vanishDuration).Eased(Ease::InBack))
      .Join(tween::Fade(node.GetOrAdd<CanvasGroup>(), 0, vanishDuration).Eased(Ease::InQuad));
}

void ChainOfferStepItem::PlayMoveTo(Vec2 target, float delay) {
  _move.Stop();
  Node& node = GetNode();
  const Vec2 way = target - node.AnchoredPosition();
  const float distance = std::hypot(way.x, way.y);
  // Stretches the way by moveOvershoot units: for a way of (300, -400) and an overshoot of 20, the
  // distance is 500 and the extra is (12, -16). A card already in place has distance 0, which must
  // not be divided by.
  const Vec2 overshoot = distance > 0 ? way * (moveOvershoot / distance) : Vec2(0);
  _move = Sequence(node)
              .AppendInterval(delay)
              .Append(tween::AnchoredMove(node, target + overshoot, moveDuration).Eased(Ease::OutQuad))
              .Append(tween::AnchoredMove(node, target, moveSettleDuration).Eased(Ease::InOutQuad));
}

}  // namespace zv
