#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares an `enum class` together with its names. A value, where one is given, is a decimal number.
///
///     ZV_ENUM(PathType, Loop, Tunnel = 5, Unknown = -1);
#define ZV_ENUM(Name, ...)                                                             \
  enum class Name : int;                                                               \
  [[maybe_unused]] constexpr const char* EnumeratorList(Name) { return #__VA_ARGS__; } \
  enum class Name : int { __VA_ARGS__ }

/// `ZV_ENUM` for an enumeration inside a class.
#define ZV_MEMBER_ENUM(Name, ...)                                                             \
  enum class Name : int;                                                                      \
  [[maybe_unused]] friend constexpr const char* EnumeratorList(Name) { return #__VA_ARGS__; } \
  enum class Name : int { __VA_ARGS__ }

namespace zv {

/// An enumeration declared with `ZV_ENUM`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumeratorList(value); };

enum class LetterCase { Exact, Ignore };

/// The names and numbers of one enumeration, in declaration order.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int number;
  };

  explicit EnumTable(std::string_view enumeratorList);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumeratorList(E{}));
    return table;
  }

  std::span<const Entry> Entries() const { return _entries; }
  bool Has(int number) const;
  std::string NameOf(int number) const;
  std::optional<int> Parse(std::string_view text, LetterCase letterCase) const;

 private:
  std::vector<Entry> _entries;
};

/// The value's name, or its number as text when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return EnumTable::Of<E>().Has(static_cast<int>(value));
}

/// The reverse of `NameOf`: takes a name, or any number as text (see `IsDefined`).
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
  if (const auto number = EnumTable::Of<E>().Parse(text, letterCase)) return static_cast<E>(*number);
  return std::nullopt;
}

/// Every value, in declaration order.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
  static const std::vector<E> values = [] {
    std::vector<E> all;
    for (const auto& entry : EnumTable::Of<E>().Entries()) all.push_back(static_cast<E>(entry.number));
    return all;
  }();
  return values;
}

}  // namespace zv

template <zv::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, auto& context) const { return formatter<std::string_view>::format(zv::NameOf(value), context); }
};
