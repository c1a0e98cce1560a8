#pragma once

#include "core/types/game_product_id.h"
#include "engine/serial/serializer_fwd.h"
#include "engine/values/ordered_map.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// A pack's sale period. One whose cloud form does not say otherwise has ended.
struct ProductDurationInfo {
  DateTime TimeUnlock;
  bool IsTimeOut = false;
};

template <>
struct Serializer<ProductDurationInfo> {
  static Value Write(const ProductDurationInfo& source, SerialForm form);
  static void Read(const Value& value, ProductDurationInfo& target, SerialForm form);
};

/// What the player has been offered and has bought.
struct PlayerShopCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_SHOP;

  /// The pack's lobby button has been unlocked once.
  OrderedMap<GameProductId, bool> ProductTrigger;
  OrderedMap<GameProductId, int> ProductBought;
  /// The sale periods that have started.
  OrderedMap<GameProductId, zv::ProductDurationInfo> ProductDurationInfo;
  OrderedMap<GameProductId, int> MiniPackBought;
  /// Midnight of the day that `PopupShownInDay` counts.
  DateTime PopupShownDay;
  OrderedMap<GameProductId, int> PopupShownInDay;

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"ProductTrigger", &PlayerShopCollection::ProductTrigger}.Cloud("product_trigger_pack"),
      Field{"ProductBought", &PlayerShopCollection::ProductBought}.Cloud("product_bought"),
      Field{"ProductDurationInfo", &PlayerShopCollection::ProductDurationInfo}.Cloud("product_duration_info"),
      Field{"MiniPackBought", &PlayerShopCollection::MiniPackBought}.Cloud("mini_pack_bought"),
      Field{"PopupShownDay", &PlayerShopCollection::PopupShownDay}.Cloud("popup_shown_day"),
      Field{"PopupShownInDay", &PlayerShopCollection::PopupShownInDay}.Cloud("popup_shown_in_day"));
};

}  // namespace zv
