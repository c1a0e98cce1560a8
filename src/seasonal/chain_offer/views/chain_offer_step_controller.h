#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace zv {

class ChainOfferStepItem;
class ChainOfferWoodConnector;
class FlexLayoutGroup;
class ScrollView;

/// The steps still to take, as cards that snake down a scrolling page, joined by planks.
class ChainOfferStepController final : public Component {
 public:
  /// Makes a card for every step that is left. `onBuy` gets the index of one whose button is tapped.
  void ShowSteps(const std::function<void(int)>& onBuy);
  /// Ends when the bought card is gone; the others are then still closing up.
  Task<> PlayPurchasedAsync(int stepIndex);

  /// Between the starts of two cards' moves.
  float moveStagger = 0.05f;
  float connectorFadeDuration = 0.25f;

 private:
  void Build() override;
  void PlaceConnectors();
  Task<> Reflow(int reflowId);

  Ref<ScrollView> _scroll;
  Ref<Node> _connectorRoot;
  Ref<FlexLayoutGroup> _layout;
  std::vector<Ref<ChainOfferStepItem>> _items;
  /// Link i joins cards i and i + 1.
  std::vector<Ref<ChainOfferWoodConnector>> _connectors;
  /// The top left corner of each card, as of the last layout.
  std::vector<Vec2> _slots;
  /// Only the latest reflow gives the cards back to the layout.
  int _reflowId = 0;
};

}  // namespace zv
