/*
 * Answers questions about languages from the config of supported locales and the string tables,
 * and keeps the player's choice in the preferences. Selecting a locale and saving it are separate
 * steps: `FirstInitLanguage` selects without saving, and `SaveLanguageSelected` saves without
 * selecting.
 */
#include "ui/localization/localize_service.h"

#include <algorithm>

#include "core/assets/asset_service.h"
#include "engine/strings/string_tables.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "ui/localization/localize_config_data.h"
#include "ui/localization/title_case.h"

namespace zv {
namespace {

constexpr std::string_view kLanguageKey = "language_selected";
constexpr std::string_view kChinese = "zh";

const LocalizeConfig* ConfigOf(std::string_view code) {
  // Loaded here and now for the modals that start-up shows before the service has been initialised.
  const auto config = AssetService::Load<LocalizeConfigData>(LocalizeConfigData::kAssetKey);
  // Null both when the config could not be loaded and when it does not list the locale, so callers
  // treat the two alike.
  return config ? config->Find(code) : nullptr;
}

/// Chinese is named by its script, every other language without its region.
std::string NameOfLanguage(const Locale& locale, std::string_view language) {
  if (language == kChinese) return locale.nativeName;
  const std::vector<Locale>& locales = StringTables::Get().AvailableLocales();
  // A locale listed under the bare language code gives the name; failing that, the region in
  // brackets is cut off. A name without brackets stays whole, since `find` then returns `npos`.
  const auto parent = std::ranges::find(locales, language, &Locale::code);
  if (parent != locales.end()) return parent->nativeName;
  // A regional name reads "Português (Brasil)".
  return locale.nativeName.substr(0, locale.nativeName.find(" ("));
}

}  // namespace

Task<> LocalizeService::Initialize() {
  co_await AssetService::LoadCsvAsync<LocalizeConfigData>();
  FirstInitLanguage();
  co_await BaseService::Initialize();
}

std::string LocalizeService::Format(TableName table, std::string_view key, const std::vector<std::string>& args) {
  return StringTables::Get().Format(NameOf(table), key, args);
}

void LocalizeService::FirstInitLanguage() {
  std::string code = GetLanguageSelected();
  if (code.empty()) code = StringTables::DeviceLocale();
  // A saved code is checked as well: one that is no longer in the config leads to English, not to
  // the device's language.
  StringTables::Get().SelectLocale(IsContainLocale(code) ? code : DEFAULT_LANGUAGE);
}

std::string LocalizeService::GetLanguageSelected() { return Platform::Get().Prefs().GetString(kLanguageKey); }

void LocalizeService::SaveLanguageSelected(const Locale& locale) {
  Preferences& preferences = Platform::Get().Prefs();
  preferences.SetString(kLanguageKey, locale.code);
  preferences.Save();
}

bool LocalizeService::IsContainLocale(std::string_view code) { return ConfigOf(code) != nullptr; }

std::string LocalizeService::GetFont(std::string_view code) {
  const LocalizeConfig* config = ConfigOf(code);
  // An unsupported locale gives the same empty string as one with the default font;
  // `IsLocaleUseOriginalFont` tells them apart.
  return config ? config->font : std::string();
}

bool LocalizeService::IsLocaleUseOriginalFont(std::string_view code) {
  const LocalizeConfig* config = ConfigOf(code);
  return config && config->font.empty();
}

std::string LocalizeService::GetNativeName(const Locale& locale) {
  // "pt-BR" becomes "pt"; a code without a hyphen is kept whole.
  const std::string language = locale.code.substr(0, locale.code.find('-'));
  return ToTitleCase(NameOfLanguage(locale, language), language);
}

}  // namespace zv
