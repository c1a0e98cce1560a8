#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/values/enum.h"
#include "playerdata/services/base_service.h"

namespace zv {

struct Locale;

/// The string tables: content/strings/LOCALE/TABLE/FEATURE.json.
ZV_ENUM(TableName, General, Tutorial, Shop, Notification);

/// Chooses the player's language and gives its texts. The static operations work before `Initialize` too.
class LocalizeService final : public BaseService {
 public:
  static constexpr std::string_view DEFAULT_LANGUAGE = "en";

  Task<> Initialize() override;

  /// The entry in the selected language, else in English, with "{0}", "{1}" replaced by the arguments.
  template <class... Args>
  static std::string GetLocalizedString(TableName table, std::string_view key, const Args&... args) {
    return Format(table, key, {fmt::to_string(args)...});
  }
  static std::string Format(TableName table, std::string_view key, const std::vector<std::string>& args);

  /// Selects the player's saved choice, else the device's language; English when that one is not supported.
  static void FirstInitLanguage();
  /// The saved choice; empty when there is none.
  static std::string GetLanguageSelected();
  static void SaveLanguageSelected(const Locale& locale);

  static bool IsContainLocale(std::string_view code);
  /// The name of the locale's font; empty for the default one.
  static std::string GetFont(std::string_view code);
  /// False for a locale that is not supported.
  static bool IsLocaleUseOriginalFont(std::string_view code);
  /// What the speakers call their language, whatever their region, in title case; only Chinese is told apart further.
  static std::string GetNativeName(const Locale& locale);
};

/// Short for a text of the table General: `kit::TextButton(content, "claim", Localized("claim"))`.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
  return LocalizeService::GetLocalizedString(TableName::General, key, args...);
}

}  // namespace zv
