#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

/// How one field of a row type is read from its sheet, as its annotations say.
struct SheetColumnLayout {
  std::string_view member;
  /// The column that holds it; empty for a list read from numbered columns, or for a field not read at all.
  std::string_view column;
  /// The names of the numbered columns of a list, with "{0}" for the number.
  std::optional<csv::CsvColumnFormatAttribute> columnFormat;
  std::optional<csv::ConverterAttribute> converter;
  bool ignored = false;
};

/// What the table importer needs to map a sheet onto the row type `T`: a layout per field, in the order of `Fields`.
template <Record T>
std::vector<SheetColumnLayout> SheetLayout() {
  std::vector<SheetColumnLayout> layout;
  std::apply(
      [&](const auto&... field) {
        (layout.push_back({.member = field.name,
                           .column = field.ignored || field.columnFormat ? std::string_view{}
                                     : field.column                      ? field.column->ColumnName
                                                                         : field.name,
                           .columnFormat = field.columnFormat,
                           .converter = field.converter,
                           .ignored = field.ignored}),
         ...);
      },
      T::Fields);
  return layout;
}

/// The separator of the cells of `T`'s sheets, when it has one of its own.
template <class T>
constexpr std::optional<char> SheetCellSeparator() {
  if constexpr (requires { T::kCsvClassCustomSeparator.CustomSeparator(); }) {
    return T::kCsvClassCustomSeparator.CustomSeparator();
  } else {
    return std::nullopt;
  }
}

/// The separator between the plain values of a list written in one cell of `T`'s sheets, when it has one of its own.
template <class T>
constexpr std::optional<char> SheetPrimitiveArraySeparator() {
  if constexpr (requires { T::kCsvClassCustomPrimitiveArray.CustomSeparator(); }) {
    return T::kCsvClassCustomPrimitiveArray.CustomSeparator();
  } else {
    return std::nullopt;
  }
}

}  // namespace zv
