#pragma once

#include <string_view>
#include <tuple>

namespace zv {

/// One entry of a record's field list. A record names its fields once, and its MessagePack, JSON and cloud-document
/// forms all come from that list, in that order:
///
///     struct Example {
///       int Stage = 0;
///       DateTime Started;
///       static constexpr auto Fields = std::tuple{
///           Field{"Stage", &Example::Stage}.Cloud("stage"),
///           Field{"Started", &Example::Started}};
///     };
template <class Owner, class Member>
struct Field {
  std::string_view name;
  Member Owner::* member;
  /// The field's name in the cloud document; empty for a field that never leaves the device.
  std::string_view cloudName = {};

  /// Also stores the field in the cloud document, under `key` or else under its own name.
  [[nodiscard]] constexpr Field Cloud(std::string_view key = {}) const {
    return {name, member, key.empty() ? name : key};
  }
};

template <class Owner, class Member>
Field(std::string_view, Member Owner::*) -> Field<Owner, Member>;

/// A type that lists its fields.
template <class T>
concept Record = requires { std::tuple_size<std::remove_cvref_t<decltype(T::Fields)>>::value; };

/// The field list of a derived record: its own fields, then those of `Base`.
///
///     static constexpr auto Fields = FieldsOver<BasePlayerComponent>(Field{"Stage", &ExampleCollection::Stage});
template <Record Base, class... Own>
constexpr auto FieldsOver(Own... own) {
  return std::tuple_cat(std::tuple{own...}, Base::Fields);
}

}  // namespace zv
