/*
 * Answers questions about the chain's steps and turns the packaged tables into the record that the
 * service runs on, so that packaged and remote settings are used alike.
 */
#include "seasonal/chain_offer/chain_offer_config.h"

#include <algorithm>

#include "campaign/resources/resource_service.h"

namespace zv {

bool ChainOfferStepCsv::HasRemoveAd() const {
  return std::ranges::find(resourceItems, ResourceType::remove_ad, &ResourceItemCsv::resourceType) !=
         resourceItems.end();
}

std::vector<ResourceItem> ChainOfferStepCsv::GetRewards() const {
  return ResourceService::GetRewardFromCsv(resourceItems);
}

int ChainOfferRemoteData::IndexOfProduct(GameProductId product) const {
  // A paid step may still hold the default `none`, which must not match.
  if (product == GameProductId::none) return -1;
  const auto match = std::ranges::find_if(
      steps, [product](const auto& step) { return step.IsIap() && step.gameProductId == product; });
  return match == steps.end() ? -1 : static_cast<int>(match - steps.begin());
}

ChainOfferRemoteData ChainOfferConfigData::ToRemoteData() const {
  ChainOfferRemoteData data;
  // Only the first row counts; an empty table leaves the defaults.
  if (!commonConfigData.empty()) data.commonConfigData = commonConfigData.front();
  data.steps = steps;
  return data;
}

}  // namespace zv
