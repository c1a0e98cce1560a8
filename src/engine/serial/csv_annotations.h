#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// What the table importer needs to know of a row type beyond its fields: configuration tables are authored as
/// sheets, and reach the game already turned into assets, so the game itself reads no sheet. A field carries its
/// annotations in its declaration (`Field{...}.Sheet(...)`), a row type its own as the static members named below;
/// `SheetLayout` reads them back.
namespace zv::csv {

/// The member is read from the column of this name instead of its own: `CsvColumnAttribute{.ColumnName = "id"}`.
struct CsvColumnAttribute {
  std::string_view ColumnName;
};

/// The member is not read from the sheet.
struct CsvColumnIgnore {};

/// A list member is filled from numbered columns: those whose names follow the pattern, the number taking the place of
/// its one "{0}".
class CsvColumnFormatAttribute {
 public:
  constexpr explicit CsvColumnFormatAttribute(std::string_view columnFormat) : _columnFormat(columnFormat) {}

  constexpr std::string_view ColumnFormat() const { return _columnFormat; }
  /// The name of the column of that number.
  std::string ColumnName(int number) const {
    std::string name(_columnFormat);
    if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(number));
    return name;
  }

 private:
  std::string_view _columnFormat;
};

/// The separator of the cells of a row type's sheets, in place of the usual one. A row type that has one declares
/// `static constexpr CsvClassCustomSeparator kCsvClassCustomSeparator{';'}`.
class CsvClassCustomSeparator {
 public:
  constexpr explicit CsvClassCustomSeparator(char customSeparator) : _customSeparator(customSeparator) {}
  constexpr char CustomSeparator() const { return _customSeparator; }

 private:
  char _customSeparator;
};

/// The separator between the plain values of a list that is written in one cell. A row type that has one declares
/// `static constexpr CsvClassCustomPrimitiveArray kCsvClassCustomPrimitiveArray{'|'}`.
class CsvClassCustomPrimitiveArray {
 public:
  constexpr explicit CsvClassCustomPrimitiveArray(char customSeparator) : _customSeparator(customSeparator) {}
  constexpr char CustomSeparator() const { return _customSeparator; }

 private:
  char _customSeparator;
};

/// Turns what a cell holds, read as `From`, into a member's type.
template <class From, class To>
class IConvert {
 public:
  virtual ~IConvert() = default;
  virtual To Convert(const From& value) const = 0;
};

/// The cell is read as `FromType`, then converted by `Type`, an `IConvert` from that type to the member's.
class ConverterAttribute {
 public:
  constexpr ConverterAttribute(const std::type_info& type, const std::type_info& fromType)
      : _type(&type), _fromType(&fromType) {}

  constexpr const std::type_info& Type() const { return *_type; }
  constexpr const std::type_info& FromType() const { return *_fromType; }

 private:
  const std::type_info* _type;
  const std::type_info* _fromType;
};

}  // namespace zv::csv
