/*
 * Runs the offer from loading its configuration to granting its steps. Progress is one saved
 * count, StepBought, from which the current step is worked out anew on each call. Free steps are
 * granted directly, while paid ones go through IAPManager and are granted in TryProcessPurchase;
 * both paths meet in GrantStep. That method also gathers rewards in memory until
 * TryTakePendingRewards collects them.
 */
#include "seasonal/chain_offer/chain_offer_service.h"

#include <utility>

#include "campaign/resources/resource_service.h"
#include "commerce/ads/ads_service.h"
#include "commerce/purchases/iap_manager.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/open_lobby_message.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"
#include "seasonal/chain_offer/chain_offer_data_repository.h"
#include "seasonal/chain_offer/chain_offer_messages.h"

namespace zv {
namespace {

ChainOfferDataRepository& Data() { return PlayerDataContext::ChainOfferRepo(); }

}  // namespace

void ChainOfferService::LoadData() {
  auto remote = MFirebaseRemoteConfig::TryGetRemoteData<ChainOfferRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::CHAIN_OFFER_REMOTE_CONFIG));
  LogHelper::Log(remote ? "Load Chain Offer Remote Config" : "Load Chain Offer Local Config");
  // One source is used whole: fields absent from the remote record are not filled in from the
  // packaged one.
  _configData = remote ? std::move(*remote) : ConfigService::Get<ChainOfferConfigData>().ToRemoteData();
}

IEventDataRepository& ChainOfferService::EventData() const { return Data(); }

void ChainOfferService::RegisterEvent() {
  WorldMessenger::Sub<OpenLobbyMessage>(this, &ChainOfferService::OnOpenLobby);
}

void ChainOfferService::OnOpenLobby() {
  // CanStartNewSeason needs this flag, so it must be up just for the check; left on, a season
  // could start outside the lobby's opening.
  _isOpeningLobby = true;
  CheckOpenEvent();
  _isOpeningLobby = false;
}

void ChainOfferService::OnNewSeasonEventStarted(bool /*previousSeasonRolledOver*/) {
  LogHelper::Log("[ChainOffer] Start Event");
  WorldMessenger::Pub<StartChainOfferEventMessage>();
}

void ChainOfferService::OnEventEnded() { WorldMessenger::Pub<EndChainOfferEventMessage>(); }

const ChainOfferStepCsv* ChainOfferService::TryGetStepAt(int index) const {
  return index >= 0 && index < StepCount() ? &Steps()[index] : nullptr;
}

int ChainOfferService::CurrentStepIndex() const {
  // The saved count may exceed a chain that has since become shorter, hence the clamp. With
  // StepBought 2 and step 2 hidden, the result is 3 while the saved count stays 2. The loop ends
  // at StepCount at the latest, as no step there means not hidden.
  int index = std::clamp(Data().StepBought(), 0, StepCount());
  while (IsStepHidden(index)) ++index;
  return index;
}

bool ChainOfferService::IsStepHidden(int index) const {
  const ChainOfferStepCsv* step = TryGetStepAt(index);
  // One remove-ads item hides the whole step, along with its other rewards.
  return step && step->HasRemoveAd() && PlayerService::AdsService().HasPermanentRemoveAd();
}

std::string ChainOfferService::GetLocalizedPrice(const ChainOfferStepCsv& step) const {
  return step.IsIap() ? IAPManager::GetLocalizedPriceString(step.gameProductId) : std::string();
}

void ChainOfferService::PurchaseCurrentStep(ProductPosition position) {
  const int index = CurrentStepIndex();
  if (!CanBuyStep(index)) {
    LogHelper::LogWarningFormat("[ChainOffer] Không mua được step index={0}", index);
  } else if (Steps()[index].IsIap()) {
    IAPManager::PurchasePack(Steps()[index].gameProductId, position);
  } else {
    GrantStep(index, ResourceFromType::normal);
  }
}

bool ChainOfferService::TryProcessPurchase(GameProductId product) {
  const int index = _configData.IndexOfProduct(product);
  if (index < 0) return false;
  // A repeated order is reported as handled but grants nothing more. An order further ahead is
  // granted even if the season has closed: with StepBought 2, index 4 raises it to 5, passing over
  // steps 2 and 3 without their rewards.
  if (index < Data().StepBought()) {
    LogHelper::LogWarningFormat("[ChainOffer] Step index={0} của {1} đã nhận quà trước đó", index, product);
  } else {
    GrantStep(index, ResourceFromType::iap);
  }
  return true;
}

void ChainOfferService::GrantStep(int index, ResourceFromType fromType) {
  const ChainOfferStepCsv& step = Steps()[index];
  Data().SetStepBought(index + 1);
  const std::vector<ResourceItem> rewards = step.GetRewards();
  ResourceService::AddAll(ResourceService::CombineResources(rewards), "chain_offer", std::to_string(step.step),
                          fromType);
  _pendingRewards.insert(_pendingRewards.end(), rewards.begin(), rewards.end());
  // Sent last, so subscribers find the count, the resources and the pending rewards already
  // updated.
  WorldMessenger::Pub(ChainOfferStepPurchasedMessage{.StepIndex = index});
}

std::optional<std::vector<ResourceItem>> ChainOfferService::TryTakePendingRewards() {
  // The exchange empties the list, so the same rewards are not handed out twice.
  std::vector<ResourceItem> rewards = ResourceService::CombineResources(std::exchange(_pendingRewards, {}));
  if (rewards.empty()) return std::nullopt;
  return rewards;
}

bool ChainOfferService::CanShowPopup() const { return IsOpenEvent() && !Data().PopupShown(); }

void ChainOfferService::ShowPopup() { Data().SetPopupShown(); }

}  // namespace zv
