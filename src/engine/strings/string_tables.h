#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/signal.h"

namespace zv {

struct Locale {
  /// "en", "pt-BR".
  std::string code;
  /// What its speakers call their language.
  std::string nativeName;
};

/// The player-facing texts, by locale, table and key. They are there from the first use, with English selected.
///
/// content/strings/LOCALE/locale.json holds `{"nativeName": ...}`, and the files LOCALE/TABLE/*.json, each an object
/// of key to text, together make one table, so that every feature has a file of its own.
class StringTables {
 public:
  static constexpr std::string_view kDefaultLocale = "en";

  /// The engine's tables.
  static StringTables& Get();
  StringTables();

  /// Adds the locales below a folder laid out like content/strings. A damaged file, or a key given twice, is logged
  /// and left out.
  void AddLocales(const std::filesystem::path& folder);
  /// In the order in which they were added, and by code within one folder.
  const std::vector<Locale>& AvailableLocales() const { return _locales; }

  const std::string& SelectedLocale() const { return _selected; }
  /// False, and no change, for a locale that is not available.
  bool SelectLocale(std::string_view code);
  Signal<> OnLocaleChanged;
  /// The code of the language that the device is set to, such as "pt-BR"; empty when it has none.
  static std::string DeviceLocale();

  /// The text in the selected locale, else in its language without the region, else in English; else null.
  const std::string* Find(std::string_view table, std::string_view key) const;

  /// The text with "{0}", "{1}" replaced by the arguments. A missing one is logged as an error and shows as its key.
  template <class... Args>
  std::string Text(std::string_view table, std::string_view key, const Args&... args) const {
    return Format(table, key, {fmt::to_string(args)...});
  }
  std::string Format(std::string_view table, std::string_view key, const std::vector<std::string>& args) const;

 private:
  void AddLocale(const std::filesystem::path& folder);
  void AddEntries(const std::string& locale, const std::string& table, const std::filesystem::path& file);
  bool IsAvailable(std::string_view code) const;

  std::vector<Locale> _locales;
  std::string _selected{kDefaultLocale};
  /// By "locale/table/key".
  std::map<std::string, std::string> _texts;
};

/// Replaces "{0}", "{1}" and so on by the arguments, and "{{" and "}}" by single braces. Anything else, a place
/// without an argument included, stays as it is: a slip in a translation must not stop the game.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace zv
