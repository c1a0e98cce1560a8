/*
 * Creates the lobby's event buttons hidden, and decides anew which of them show whenever an event
 * starts or ends. Each load reads the services, puts every button with its wish to show into a
 * fresh group, and lets the group choose and set up the visible ones. Messages trigger these loads
 * only between OnEnable and OnDisable; other code may call for a load directly, as after a season
 * is settled.
 */
#include "lobby/home/lobby_event_buttons.h"

#include "commerce/shop/shop_messages.h"
#include "core/messenger/world_messenger.h"
#include "events/balloon_rise/balloon_rise_lobby_button.h"
#include "events/balloon_rise/balloon_rise_messages.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/boat_race/boat_race_lobby_button.h"
#include "events/boat_race/boat_race_service.h"
#include "events/sky_race/sky_race_lobby_button.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/home/lobby_event_button_group.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_lobby_button.h"
#include "seasonal/chain_offer/chain_offer_messages.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/halloween/halloween_lobby_button.h"
#include "seasonal/halloween/halloween_messages.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/season_pass/battle_pass_button_ui.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/win_streak/win_streak_lobby_button.h"
#include "seasonal/win_streak/win_streak_messages.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

template <class T>
T& AddHidden(Node& parent, std::string name) {
  // Inactive before the component is added, so a button stays out of sight until a load has chosen
  // it.
  return parent.AddChild(std::move(name)).SetActive(false).Add<T>();
}

// Such an event is wanted although it can't be played yet, which makes it a candidate for the
// teaser.
bool IsLockedButActive(const auto& event) { return !event.IsUnlock() && event.IsActiveEvent(); }

/// For a button that only needs to be told to look at its event.
void AddPlain(LobbyEventButtonGroup& group, const IEventUnlock& event, const auto& button, bool wantShow) {
  // The button is captured by copy, so the callback doesn't depend on the caller's reference.
  group.Add(event, button->GetNode(), wantShow, [button] { button->Initialize(); });
}

/// For one that animates from what it showed last. Both states are read now, before any button has been set up.
void AddWithProgress(LobbyEventButtonGroup& group, auto& event, const auto& button, bool isWantedAnyway = false) {
  const auto info = event.GetLobbyInfo();
  // The decltype names the state enum of whichever event is passed, so events with different enums
  // can share this template.
  const bool wantShow = isWantedAnyway || info.state != decltype(info.state)::hidden || IsLockedButActive(event);
  group.Add(event, button->GetNode(), wantShow,
            [button, info, lastState = event.GetLobbyLastState()] { button->Initialize(info, lastState); });
}

}  // namespace

LobbyEventButtons::LobbyEventButtons(Node& banner, Node& leftColumn, Node& rightColumn)
    : winStreak(AddHidden<WinStreakLobbyButton>(banner, "win_streak")),
      halloween(AddHidden<HalloweenLobbyButton>(rightColumn, "halloween")),
      battlePass(AddHidden<BattlePassButtonUI>(rightColumn, "battle_pass")),
      boatRace(AddHidden<BoatRaceLobbyButton>(rightColumn, "boat_race")),
      skyRace(AddHidden<SkyRaceLobbyButton>(rightColumn, "sky_race")),
      balloonRise(AddHidden<BalloonRiseLobbyButton>(rightColumn, "balloon_rise")),
      chainOffer(AddHidden<ChainOfferLobbyButton>(leftColumn, "chain_offer")) {}

template <class... Message>
void LobbyEventButtons::ReloadOn() {
  (WorldMessenger::Sub<Message>(this, &LobbyEventButtons::LoadEventButtons).AddTo(_subscriptions), ...);
}

void LobbyEventButtons::OnEnable() {
  ReloadOn<StartWinStreakEventMessage, EndWinStreakEventMessage, BattlePassStartSeasonMessage,
           StartBoatRaceEventMessage, EndBoatRaceEventMessage, StartSkyRaceEventMessage, EndSkyRaceEventMessage,
           StartBalloonRiseEventMessage, EndBalloonRiseEventMessage, StartChainOfferEventMessage,
           EndChainOfferEventMessage, StartHalloweenEventMessage>();
  // Kept out of the list above because the end of Halloween also pays out rewards; its handler
  // does the reload itself.
  WorldMessenger::Sub<EndHalloweenEventMessage>(this, &LobbyEventButtons::OnHalloweenEnded).AddTo(_subscriptions);
  WorldMessenger::Sub<ShopBundlePurchasedMessage>(this, [this](const ShopBundlePurchasedMessage& bought) {
    // Either pack changes only the Halloween button, so no full reload is needed.
    if (bought.GameProductId == GameProductId::trick_or_treat_1 ||
        bought.GameProductId == GameProductId::trick_or_treat_2)
      halloween->Initialize();
  }).AddTo(_subscriptions);
}

void LobbyEventButtons::OnDisable() { PubSubExtension::UnsubscribeAll(_subscriptions); }

void LobbyEventButtons::OnHalloweenEnded() {
  // The buttons are settled first, so the reward window opens over a lobby that already reflects
  // the end.
  LoadEventButtons();
  if (auto rewards = PlayerService::HalloweenService().TryClaimPendingRewards())
    UIService::ShowRewards(std::move(*rewards)).Forget();
}

void LobbyEventButtons::LoadEventButtons() {
  auto& streak = PlayerService::WinStreakService();
  auto& hunt = PlayerService::HalloweenService();
  auto& pass = PlayerService::BattlePassService();
  auto& sky = PlayerService::SkyRaceService();
  auto& offer = PlayerService::ChainOfferService();

  // Built anew for each load, so no wish or callback from an earlier state survives. The order of
  // adding matters for the teaser: at equal unlock levels the boat race is preferred to the sky
  // race.
  LobbyEventButtonGroup group;
  // A closed win streak keeps its button while a reward is still to be collected.
  AddPlain(group, streak, winStreak,
           streak.IsOpenEvent() || streak.HasRewardAfterEventEnd() || IsLockedButActive(streak));
  AddPlain(group, hunt, halloween, hunt.GetLobbyState() != HalloweenLobbyState::hidden || IsLockedButActive(hunt));
  // Once unlocked, the pass needs an open season with time left. While locked it is wanted
  // whatever the season's state, so it can serve as the teaser even between seasons.
  AddPlain(group, pass, battlePass, (pass.IsOpenEvent() && !pass.IsEventTimeEnd()) || !pass.IsUnlock());
  AddWithProgress(group, PlayerService::BoatRaceService(), boatRace);
  // An open race with its reward unclaimed is wanted even if its lobby state says hidden.
  AddWithProgress(group, sky, skyRace, sky.IsOpenEvent() && !sky.IsClaimedReward());
  AddWithProgress(group, PlayerService::BalloonRiseService(), balloonRise);
  // Without the test for locked but active events, the chain offer depends on IsOpenEvent alone.
  AddPlain(group, offer, chainOffer, offer.IsOpenEvent());
  group.Apply();
  // Sent last, so listeners find the buttons' visibility already settled.
  OnLoaded.Emit();
}

}  // namespace zv
