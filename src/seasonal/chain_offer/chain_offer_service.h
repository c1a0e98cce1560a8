#pragma once

#include <optional>

#include "core/types/product_position.h"
#include "events/framework/local_event_service.h"
#include "seasonal/chain_offer/chain_offer_config.h"

namespace zv {

/// Offers a chain of free and paid bundles, which are taken strictly in order. A season starts only as the lobby
/// opens and goes on where the last one stopped; a chain that has been taken to its end never returns.
class ChainOfferService final : public LocalEventService {
 public:
  bool IsActiveEvent() const override { return !IsCompleted() && LocalEventService::IsActiveEvent(); }

  const std::vector<ChainOfferStepCsv>& Steps() const { return _configData.steps; }
  int StepCount() const { return static_cast<int>(Steps().size()); }
  /// Null when there is none.
  const ChainOfferStepCsv* TryGetStepAt(int index) const;
  const ChainOfferStepCsv* TryGetCurrentStep() const { return TryGetStepAt(CurrentStepIndex()); }
  /// The first step that is neither taken nor hidden; `StepCount` when none is left.
  int CurrentStepIndex() const;
  /// It would remove the ads for a player who has none for good.
  bool IsStepHidden(int index) const;
  bool IsStepBought(int index) const { return index < CurrentStepIndex(); }
  bool IsCompleted() const { return CurrentStepIndex() >= StepCount(); }
  bool CanBuyStep(int index) const { return IsOpenEvent() && index == CurrentStepIndex(); }
  /// Empty for a free step.
  std::string GetLocalizedPrice(const ChainOfferStepCsv& step) const;

  /// Grants a free step at once, and sends a paid one to the store.
  void PurchaseCurrentStep(ProductPosition position);
  /// Takes a paid order, however late. False for a product that is not the chain's.
  bool TryProcessPurchase(GameProductId product);
  /// What has been granted since the last call, combined; nothing when nothing has.
  std::optional<std::vector<ResourceItem>> TryTakePendingRewards();

  /// Once a season.
  bool CanShowPopup() const;
  void ShowPopup();

 private:
  void LoadData() override;
  const IEventConfig& EventConfig() const override { return _configData; }
  IEventDataRepository& EventData() const override;
  void RegisterEvent() override;
  bool CanStartNewSeason() const override { return _isOpeningLobby && LocalEventService::CanStartNewSeason(); }
  void OnEndEventLastSeason() override {}
  void OnNewSeasonEventStarted(bool previousSeasonRolledOver) override;
  void OnUpdateEvent(float /*deltaTime*/) override {}
  void OnEventEnded() override;

  void OnOpenLobby();
  void GrantStep(int index, ResourceFromType fromType);

  ChainOfferRemoteData _configData;
  bool _isOpeningLobby = false;
  std::vector<ResourceItem> _pendingRewards;
};

}  // namespace zv
