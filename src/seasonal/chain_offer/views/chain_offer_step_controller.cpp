/*
 * Lays out the remaining steps as cards and closes the gap when some are taken. The layout places
 * the cards, and its Rebuilt signal makes PlaceConnectors record their corners in _slots and join
 * them with planks. After a purchase the layout is switched off, the leaving cards play out, and
 * Reflow moves the rest into the first recorded slots before switching it on again.
 */
#include "seasonal/chain_offer/views/chain_offer_step_controller.h"

#include "engine/task/wait.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/chain_offer/views/chain_offer_step_item.h"
#include "seasonal/chain_offer/views/chain_offer_wood_connector.h"
#include "ui/kit/kit.h"
#include "ui/layout/flex_layout_group.h"

namespace zv {
namespace {

using Card = ChainOfferStepItem;

constexpr Vec2 kSpacing{100, 90};
constexpr Padding kPadding{50, 70, 50, 70};

ChainOfferService& Offer() { return PlayerService::ChainOfferService(); }

// A slot is a top left corner and y points up, so the centre lies at a lower y: a 400 by 300 card
// at (50, -70) has its centre at (250, -220).
Vec2 CentreOf(Vec2 slot) { return slot + Card::kSize * Vec2(0.5f, -0.5f); }

}  // namespace

void ChainOfferStepController::Build() {
  _scroll = GetNode().Add<ScrollView>();
  Node& content = _scroll->Content();
  _connectorRoot = content.AddChild("WoodConnectors").Anchor(anchor::kTopLeft);
  _layout = content.AddChild("cards").Anchor(anchor::kTopLeft).SetPivot(anchor::kTopLeft).Add<FlexLayoutGroup>();
  _layout->SetMode(FlexLayoutMode::snake);
  _layout->cellSize = Card::kSize;
  _layout->spacing = kSpacing;
  _layout->padding = kPadding;
  _layout->Rebuilt.Connect(this, &ChainOfferStepController::PlaceConnectors);
}

void ChainOfferStepController::ShowSteps(const std::function<void(int)>& onBuy) {
  for (int index = Offer().CurrentStepIndex(); index < Offer().StepCount(); ++index) {
    if (Offer().IsStepHidden(index)) continue;
    auto& card = _layout->GetNode().AddChild(fmt::format("step_{}", index)).Add<Card>(index);
    card.OnClickBuy.Connect(this, [onBuy, index] { onBuy(index); });
    _items.emplace_back(card);
  }
  _layout->Rebuild();
}

void ChainOfferStepController::PlaceConnectors() {
  _scroll->SetContentLength(_layout->GetNode().Size().y);
  _slots.clear();
  for (const auto& card : _items) _slots.push_back(card->GetNode().AnchoredPosition());
  const auto isUpright = [this](size_t link) {
    // Two cards at about the same height share a row, so a link is upright when their heights
    // differ.
    return link + 1 < _slots.size() && !Approximately(_slots[link].y, _slots[link + 1].y);
  };
  for (size_t link = 0; link + 1 < _slots.size(); ++link) {
    if (link == _connectors.size())
      _connectors.emplace_back(_connectorRoot->AddChild("wood_connector").Add<ChainOfferWoodConnector>());
    // `link > 0` must be tested first: `link - 1` would wrap round at zero and read outside
    // _slots.
    _connectors[link]->Join(CentreOf(_slots[link]), CentreOf(_slots[link + 1]), link > 0 && isUpright(link - 1),
                            isUpright(link + 1));
  }
}

Task<> ChainOfferStepController::PlayPurchasedAsync(int stepIndex) {
  if (std::ranges::none_of(_items, [stepIndex](const auto& card) { return card->StepIndex() == stepIndex; })) co_return;
  const int reflowId = ++_reflowId;
  // Off before any card leaves, so the layout does not place the others while they are animated.
  _layout->SetEnabled(false);

  // A late order takes the steps before it along, and buying remove-ads hides the later steps that hold it.
  std::vector<Ref<Card>> leaving;
  // The old list is swapped out first, so the cards that stay can be pushed back into _items in
  // their order.
  for (const auto& card : std::exchange(_items, {})) {
    const bool leaves = card->StepIndex() <= stepIndex || Offer().IsStepHidden(card->StepIndex());
    (leaves ? leaving : _items).push_back(card);
  }
  for (const auto& card : leaving) card->PlayPurchasedAnim(_scroll->Content());
  for (const auto& card : _items) card->Refresh();

  const auto bought = std::ranges::find(leaving, stepIndex, [](const Ref<Card>& card) { return card->StepIndex(); });
  co_await Delay((bought != leaving.end() ? *bought : leaving.back())->PurchasedAnimDuration(), DestroyToken());
  for (const auto& card : leaving) card->GetNode().Destroy();
  // Not awaited, so the caller can go on while the other cards are still moving.
  Reflow(reflowId).Forget();
}

Task<> ChainOfferStepController::Reflow(int reflowId) {
  float longest = connectorFadeDuration;
  for (size_t i = 0; i < _items.size(); ++i) {
    // At the default stagger, card 3 starts after 0.15 seconds.
    const float delay = moveStagger * static_cast<float>(i);
    _items[i]->PlayMoveTo(_slots[i], delay);
    longest = std::max(longest, delay + _items[i]->MoveDuration());
  }
  // n cards need n - 1 planks: three cards keep two, and one card or none keeps no plank.
  while (!_connectors.empty() && _connectors.size() >= _items.size()) {
    _connectors.back()->PlayFadeOut(connectorFadeDuration);
    _connectors.pop_back();
  }
  co_await Delay(longest, DestroyToken());
  // If a second purchase raises the id from 1 to 2 during this wait, the first reflow leaves the
  // layout off and the second restores it.
  if (reflowId == _reflowId) _layout->SetEnabled(true);
}

}  // namespace zv
