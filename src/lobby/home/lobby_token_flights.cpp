/*
 * Finds the events with progress still to be shown in the lobby and returns one action that plays
 * it all. CheckShowFlyTokens only asks the services and collects bound methods; nothing is marked
 * as shown until the action runs. Most of the work ends in FlyTokenToEventButton, which sends
 * tokens from this node to a button and then lets that button animate. Sky race only waits, and
 * balloon rise skips the flight when it has no tokens to fly.
 */
#include "lobby/home/lobby_token_flights.h"

#include "core/assets/asset_service.h"
#include "events/balloon_rise/balloon_rise_lobby_button.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/boat_race/boat_race_lobby_button.h"
#include "events/boat_race/boat_race_service.h"
#include "events/sky_race/sky_race_lobby_button.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/home/lobby_event_buttons.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_lobby_button.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/season_pass/battle_pass_button_ui.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "ui/animation/vfx_utils.h"
#include "ui/audio/audio_utils.h"
#include "ui/service/ui_service.h"

namespace zv {

Action LobbyTokenFlights::CheckShowFlyTokens() {
  const auto& pass = PlayerService::BattlePassService();
  const auto& boat = PlayerService::BoatRaceService();
  const auto& sky = PlayerService::SkyRaceService();
  const auto& balloon = PlayerService::BalloonRiseService();

  std::vector<Action> flights;
  // `fly` is generic because FlyTokenSkyRace returns a Task while the other methods return
  // nothing.
  const auto addIf = [&](bool isDue, auto fly) {
    if (isDue) flights.push_back(Bind(this, fly));
  };
  addIf(pass.IsOpenEvent() && !pass.IsEventTimeEnd() && pass.IsShowFlyReward, &LobbyTokenFlights::FlyTokenBattlePass);
  addIf(boat.IsOpenEvent() && boat.HasShowFlyReward(), &LobbyTokenFlights::FlyTokenBoatRace);
  addIf(sky.IsOpenEvent() && sky.HasShowFlyReward(), &LobbyTokenFlights::FlyTokenSkyRace);
  // This asks for any pending display, not just tokens; FlyTokenBalloonRise tells the two cases
  // apart.
  addIf(balloon.IsOpenEvent() && balloon.HasPendingLobbyDisplay(), &LobbyTokenFlights::FlyTokenBalloonRise);
  addIf(PlayerService::HalloweenService().HasShowFlyReward(), &LobbyTokenFlights::FlyTokenHalloween);
  if (flights.empty()) return {};
  // The action starts the flights without waiting for them and does not continue the popup queue,
  // so an entry queued behind it waits for the next ExecuteOpenActions.
  return [flights = std::move(flights)] {
    for (const Action& fly : flights) fly();
  };
}

void LobbyTokenFlights::FlyTokenBattlePass() {
  BattlePassService& pass = PlayerService::BattlePassService();
  AudioUtils::PlaySound(SoundEffectName::battle_pass_1).Forget();
  // Copied before UpdateLastState is called, because both the token count and the button's
  // animation need the earlier state. Clearing IsShowFlyReward keeps the next check from starting
  // the same flight again.
  const ZazivOdadLastState state = pass.LastState;
  pass.IsShowFlyReward = false;
  pass.UpdateLastState();
  FlyTokenToEventButton(ResourceType::battle_pass_token, _buttons->battlePass, state.earnToken,
                        [this, state] { _buttons->battlePass->UpdateAnim(state); });
}

void LobbyTokenFlights::FlyTokenBoatRace() {
  // At least one token flies: a pending progress of 0 sends 1, and 3 sends 3.
  FlyTokenToEventButton(ResourceType::boat_race_token, _buttons->boatRace,
                        std::max(1, PlayerService::BoatRaceService().PendingLobbyProgress()),
                        [this] { _buttons->boatRace->PlayProgressAnim(); });
}

Task<> LobbyTokenFlights::FlyTokenSkyRace() {
  // This race has no token to show, and moves when those of the others land.
  constexpr float kFlightTime = 0.75f;
  // The destroy token ties the wait to this component, whose `_buttons` is read afterwards.
  co_await Delay(kFlightTime, DestroyToken());
  _buttons->skyRace->PlayProgressAnim();
}

void LobbyTokenFlights::FlyTokenBalloonRise() {
  const BalloonRiseService& balloon = PlayerService::BalloonRiseService();
  const Action showProgress = [this] { _buttons->balloonRise->PlayProgressAnim(); };
  // Progress can be due without new tokens; the button then animates at once, with no flight.
  if (!balloon.HasShowFlyReward()) return showProgress();
  FlyTokenToEventButton(ResourceType::balloon_rise_token, _buttons->balloonRise,
                        std::max(1, balloon.PendingLobbyTokens()), showProgress);
}

void LobbyTokenFlights::FlyTokenHalloween() {
  HalloweenService& halloween = PlayerService::HalloweenService();
  // Read before it is cleared, or there would be no count left to fly.
  const int count = halloween.PendingFlyDuster();
  halloween.ClearPendingFlyDuster();
  FlyTokenToEventButton(ResourceType::halloween_duster, _buttons->halloween, count,
                        [this] { _buttons->halloween->OnDusterArrived(); });
}

// `target` must exist when the flight starts, because its position is read right away. It may be
// hidden or destroyed on the way: `isShown` is asked again at each landing, and once it fails, the
// explosion, the sound and `onArrived` are skipped.
void LobbyTokenFlights::FlyTokenToEventButton(ResourceType token, const Ref<LobbyEventButton>& target, int count,
                                              Action onArrived) {
  constexpr float kImpactScale = 0.8f;
  const auto isShown = [target] { return target && target->IsActiveAndEnabled(); };
  const auto onEachArrived = [target, isShown](float) {
    if (!isShown()) return;
    // Looked up at each landing, so the explosion appears where the button is now, even if its
    // column has moved since the start.
    const Vec3 position = target->GetNode().Position();
    VfxUtils::PlayExplosion(position.x, position.y, target->GetNode(), kImpactScale);
    AudioUtils::PlaySound(SoundEffectName::ui_battlepass_key_get).Forget();
  };
  const auto onAllArrived = [isShown, onArrived = std::move(onArrived)] {
    if (isShown()) onArrived();
  };
  // Both screen points are worked out at this call, so the columns have to be laid out before a
  // flight starts.
  UIService::ShowFlyItems({.sprite = AssetService::LoadSpecialIconSprite(token),
                           .fromScreen = UIService::ScreenPointOf(GetNode()),
                           .toScreen = UIService::ScreenPointOf(target->GetNode()),
                           .count = count,
                           .onEachArrived = onEachArrived,
                           .onAllArrived = onAllArrived,
                           .delayComplete = 0.1f,
                           .endScale = 0.8f})
      .Forget();
}

}  // namespace zv
