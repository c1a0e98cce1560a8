#pragma once

#include "core/types/money_type.h"
#include "engine/serial/serializer_fwd.h"
#include "engine/values/ordered_map.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// One balance.
struct PlayerMoney {
  zv::MoneyType MoneyType = zv::MoneyType::coin;
  int Value = 0;

  static constexpr auto Fields = std::tuple{Field{"MoneyType", &PlayerMoney::MoneyType}.Cloud("money_type"),
                                            Field{"Value", &PlayerMoney::Value}.Cloud("value")};
};

/// In a cloud document each balance names its own type, and the key that it stands under does not count.
struct MoneyBalances : OrderedMap<MoneyType, PlayerMoney> {};

template <>
struct Serializer<MoneyBalances> {
  static Value Write(const MoneyBalances& source, SerialForm form);
  static void Read(const Value& value, MoneyBalances& target, SerialForm form);
};

/// The player's balances.
struct PlayerMoneyCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_MONEY;

  MoneyBalances Moneys;

  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{"Moneys", &PlayerMoneyCollection::Moneys}.Cloud("moneys"));
};

}  // namespace zv
