#pragma once

#include "core/messenger/subscription.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace zv {

class BalloonRiseLobbyButton;
class BattlePassButtonUI;
class BoatRaceLobbyButton;
class ChainOfferLobbyButton;
class HalloweenLobbyButton;
class SkyRaceLobbyButton;
class WinStreakLobbyButton;

/// The home sheet's seven event buttons, which come and go with their events.
class LobbyEventButtons final : public Component {
 public:
  /// The win streak has the `banner` to itself; the others join the two columns.
  LobbyEventButtons(Node& banner, Node& leftColumn, Node& rightColumn);

  void LoadEventButtons();

  Ref<WinStreakLobbyButton> winStreak;
  Ref<HalloweenLobbyButton> halloween;
  Ref<BattlePassButtonUI> battlePass;
  Ref<BoatRaceLobbyButton> boatRace;
  Ref<SkyRaceLobbyButton> skyRace;
  Ref<BalloonRiseLobbyButton> balloonRise;
  Ref<ChainOfferLobbyButton> chainOffer;

  /// Buttons may have come or gone.
  Signal<> OnLoaded;

 private:
  void OnEnable() override;
  void OnDisable() override;
  template <class... Message>
  void ReloadOn();
  void OnHalloweenEnded();

  SubscriptionList _subscriptions;
};

}  // namespace zv
