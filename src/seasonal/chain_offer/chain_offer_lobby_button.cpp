/*
 * Ties the lobby button to the chain offer's service: the event's state decides whether the icon
 * and countdown show, and a tap opens the offer's window. Closing that window or running out of
 * time refreshes the button.
 */
#include "seasonal/chain_offer/chain_offer_lobby_button.h"

#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/chain_offer/views/modal_chain_offer.h"
#include "ui/service/ui_service.h"

namespace zv {

void ChainOfferLobbyButton::Build() {
  LobbyEventButton::Build();
  SetLook(Art("LobbyEvent/chain_offer_icon"), kit::Tone::Green);
}

const IEventUnlock& ChainOfferLobbyButton::EventUnlock() const { return PlayerService::ChainOfferService(); }

void ChainOfferLobbyButton::OnActiveEvent() {
  const ChainOfferService& offer = PlayerService::ChainOfferService();
  icon->SetEnabled(offer.IsOpenEvent());
  if (!offer.IsOpenEvent()) return HidePill();
  ShowCountdown([&offer] { return offer.GetTimeRemaining(); }, Bind(this, &ChainOfferLobbyButton::Refresh));
}

void ChainOfferLobbyButton::OnClickActive() {
  // Marks the popup as shown, so CanShowPopup stays false for the rest of the season.
  PlayerService::ChainOfferService().ShowPopup();
  UIService::OpenModal<ModalType::modal_chain_offer>(
      {.closeWhenClickOnBackDrop = true, .onClose = Bind(this, &ChainOfferLobbyButton::Refresh)});
}

}  // namespace zv
