#pragma once

#include "engine/values/enum.h"

namespace zv {

/// Everything that is sold. A name is also the product's id towards the store.
ZV_ENUM(GameProductId, none = -1, remove_ad = 0, starter_pack, small_pack, medium_pack, ultra_pack, coin_pack_1,
        coin_pack_2, coin_pack_3, coin_pack_4, coin_pack_5, coin_pack_6, dont_stop_now, battle_pass_premium,
        chain_offer_1, chain_offer_2, chain_offer_3, chain_offer_4, chain_offer_5, chain_offer_6, chain_offer_7,
        chain_offer_8, chain_offer_9, chain_offer_10, trick_or_treat_1, trick_or_treat_2, black_friday);

}  // namespace zv
