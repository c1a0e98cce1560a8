#pragma once

#include <string>

#include "core/types/booster_status.h"
#include "core/types/booster_type.h"
#include "engine/base/math.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

struct Sprite;

struct ModalBuyBoosterData {
  std::string boosterName;
  const Sprite* boosterIcon = nullptr;
  std::string boosterDescription;
  int boosterPrice = 0;
  /// How many the coins buy, and how many the ad does.
  int Numerbuy = 0;
  int NumerbuyAds = 0;
  /// Told whether an ad was watched. If none was, it takes the coins; it closes the modal when it has sold.
  std::function<void(bool isAd)> onBuy;
  BoosterType boosterType = BoosterType::NONE;
  BoosterClickSource placement = BoosterClickSource::bottom;
};

/// Sells a booster for coins or an ad, and shows a player who is short of coins some packs.
class ModalBuyBooster final : public ModalOf<ModalBuyBoosterData> {
  Task<> Initialize(ModalBuyBoosterData args) override;
  void DidExit() override;
  void BuildOffer();
  /// A card with that many boosters, to put a button on.
  Node& AddChoice(Node& row, std::string name, int quantity) const;

  bool CanAfford() const;
  void CheckMiniPack();
  void WatchAd();
  void OnAdEnded(bool rewarded);

  /// The bounce that draws the eye to what the player can afford: the buy button, or else the packs.
  float _bounceDuration = 1;
  float _bounceInterval = 3;
  Vec2 _btnSquash{1.3f, 0.8f};
  Vec2 _packSquash{1.3f, 0.8f};
  ModalBuyBoosterData _data;
  Ref<Node> _buyBtn;
  Ref<Node> _adChoice;
  Ref<Node> _miniPack;
};

template <>
struct ViewBinding<ModalType::modal_buy_booster> : Binds<ModalBuyBooster> {};

}  // namespace zv
