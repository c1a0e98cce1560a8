#pragma once

#include "core/types/resource_item.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace zv {

class LobbyEventButton;
class LobbyEventButtons;

/// Flies the tokens that levels have earned from its node, the play button, to their events' buttons.
class LobbyTokenFlights final : public Component {
 public:
  explicit LobbyTokenFlights(Ref<LobbyEventButtons> buttons) : _buttons(std::move(buttons)) {}

  /// Starts every flight that is due now, all together. Empty when there is none.
  Action CheckShowFlyTokens();

 private:
  void FlyTokenBattlePass();
  void FlyTokenBoatRace();
  Task<> FlyTokenSkyRace();
  void FlyTokenBalloonRise();
  void FlyTokenHalloween();
  void FlyTokenToEventButton(ResourceType token, const Ref<LobbyEventButton>& target, int count, Action onArrived);

  Ref<LobbyEventButtons> _buttons;
};

}  // namespace zv
