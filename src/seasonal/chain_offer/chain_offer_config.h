#pragma once

#include <vector>

#include "core/types/game_product_id.h"
#include "core/types/resource_item.h"
#include "events/framework/event_config.h"

namespace zv {

ZV_ENUM(ChainOfferPriceType, free, iap);

struct ChainOfferCommonConfigCsv {
  /// Negative for an offer that is switched off.
  int levelUnlock = 0;
  /// Seconds that a season lasts, and from its end until the next may start.
  int duration = 0;
  int interval = 0;

  static constexpr auto Fields = std::tuple{Field{"levelUnlock", &ChainOfferCommonConfigCsv::levelUnlock},
                                            Field{"duration", &ChainOfferCommonConfigCsv::duration}.AtLeast(1),
                                            Field{"interval", &ChainOfferCommonConfigCsv::interval}.AtLeast(0)};
};

struct ChainOfferStepCsv {
  /// Its number in analytics.
  int step = 0;
  ChainOfferPriceType priceType = ChainOfferPriceType::free;
  /// Counts only for a paid step.
  GameProductId gameProductId = GameProductId::none;
  std::vector<ResourceItemCsv> resourceItems;

  bool IsIap() const { return priceType == ChainOfferPriceType::iap; }
  bool HasRemoveAd() const;
  std::vector<ResourceItem> GetRewards() const;

  static constexpr auto Fields =
      std::tuple{Field{"step", &ChainOfferStepCsv::step}, Field{"priceType", &ChainOfferStepCsv::priceType},
                 Field{"gameProductId", &ChainOfferStepCsv::gameProductId},
                 Field{"resourceItems", &ChainOfferStepCsv::resourceItems}};
};

/// The configuration that the offer runs on, and its remote record.
struct ChainOfferRemoteData : IEventConfig {
  ChainOfferCommonConfigCsv commonConfigData;
  std::vector<ChainOfferStepCsv> steps;

  int LevelUnlock() const override { return commonConfigData.levelUnlock; }
  int EventDuration() const override { return commonConfigData.duration; }
  int Interval() const override { return commonConfigData.interval; }
  /// The first paid step that sells it, or -1.
  int IndexOfProduct(GameProductId product) const;

  static constexpr auto Fields = std::tuple{Field{"commonConfigData", &ChainOfferRemoteData::commonConfigData},
                                            Field{"steps", &ChainOfferRemoteData::steps}};
};

/// The packaged configuration of the offer.
struct ChainOfferConfigData {
  static constexpr std::string_view kAssetKey = "ChainOffer.Data.ChainOfferConfigData";

  /// A table of one row.
  std::vector<ChainOfferCommonConfigCsv> commonConfigData;
  std::vector<ChainOfferStepCsv> steps;

  ChainOfferRemoteData ToRemoteData() const;

  static constexpr auto Fields = std::tuple{Field{"commonConfigData", &ChainOfferConfigData::commonConfigData},
                                            Field{"steps", &ChainOfferConfigData::steps}};
};

}  // namespace zv
