#pragma once

#include <limits>
#include <optional>
#include <ranges>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/serial/csv_annotations.h"

namespace zv {

/// The numbers that a field may hold, both ends included. Reading a value outside them fails, so that a record which
/// holds one is refused whole, unless `raise` makes a value below `least` read as `least`.
struct Bounds {
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
  bool raise = false;

  constexpr bool IsSet() const {
    return least != -std::numeric_limits<double>::infinity() || most != std::numeric_limits<double>::infinity();
  }
  /// False for a NaN.
  constexpr bool Holds(double number) const { return number >= least && number <= most; }
};

/// A number other than a flag.
template <class T>
concept BoundedNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// A number, or a list of them, or a map to them, or an optional one: what `Bounds` can apply to, element by element.
template <class T>
concept Boundable =
    BoundedNumber<T> || (requires { typename T::mapped_type; } && BoundedNumber<typename T::mapped_type>) ||
    (std::ranges::range<T> && !requires { typename T::key_type; } && BoundedNumber<std::ranges::range_value_t<T>>) ||
    (requires { typename T::value_type; } && std::is_same_v<T, std::optional<typename T::value_type>> &&
     BoundedNumber<typename T::value_type>);

/// One entry of a record's field list. A record names its fields once, and its MessagePack, JSON and cloud-document
/// forms all come from that list, in that order. A number's bounds go with it, so that every reader checks them:
///
///     struct Example {
///       int Stage = 0;
///       DateTime Started;
///       static constexpr auto Fields = std::tuple{
///           Field{"Stage", &Example::Stage}.Cloud("stage").AtLeast(0),
///           Field{"Started", &Example::Started}};
///     };
template <class Owner, class Member>
struct Field {
  std::string_view name;
  Member Owner::* member;
  /// The field's name in the cloud document; empty for a field that never leaves the device.
  std::string_view cloudName = {};
  /// Unset: any value of the type.
  Bounds bounds = {};
  /// How the table importer reads the field from a sheet; unset for a column of the field's own name.
  std::optional<csv::CsvColumnAttribute> column = {};
  bool ignored = false;
  std::optional<csv::CsvColumnFormatAttribute> columnFormat = {};
  std::optional<csv::ConverterAttribute> converter = {};

  /// Also stores the field in the cloud document, under `key` or else under its own name.
  [[nodiscard]] constexpr Field Cloud(std::string_view key = {}) const {
    Field field = *this;
    field.cloudName = key.empty() ? name : key;
    return field;
  }

  /// A record with a smaller value is refused.
  [[nodiscard]] constexpr Field AtLeast(double least) const
    requires Boundable<Member>
  {
    return Within(least, std::numeric_limits<double>::infinity());
  }

  /// A record with a value outside is refused.
  [[nodiscard]] constexpr Field Within(double least, double most) const
    requires Boundable<Member>
  {
    Field field = *this;
    field.bounds = {.least = least, .most = most};
    return field;
  }

  /// The annotations of the field for the table importer; see csv_annotations.h.
  [[nodiscard]] constexpr Field Sheet(csv::CsvColumnAttribute sheetColumn) const {
    Field field = *this;
    field.column = sheetColumn;
    return field;
  }
  [[nodiscard]] constexpr Field Sheet(csv::CsvColumnIgnore /*ignore*/) const {
    Field field = *this;
    field.ignored = true;
    return field;
  }
  [[nodiscard]] constexpr Field Sheet(csv::CsvColumnFormatAttribute format) const
    requires std::ranges::range<Member>
  {
    Field field = *this;
    field.columnFormat = format;
    return field;
  }
  [[nodiscard]] constexpr Field Sheet(csv::ConverterAttribute sheetConverter) const {
    Field field = *this;
    field.converter = sheetConverter;
    return field;
  }

  /// A smaller value reads as `least`, and the record is kept.
  [[nodiscard]] constexpr Field RaisedTo(double least) const
    requires Boundable<Member>
  {
    Field field = *this;
    field.bounds = {.least = least, .raise = true};
    return field;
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
