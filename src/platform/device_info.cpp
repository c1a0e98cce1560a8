/*
 * Gathers what identifies this installation and its system from a build constant, the preferences,
 * uname and the environment. Detect takes the country from the settings first and falls back to
 * the locale variables.
 */
#include "platform/device_info.h"

#include <cstdlib>

#include <sys/utsname.h>

#include "engine/crypto/crypto.h"
#include "engine/values/text.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace zv {
namespace {

constexpr std::string_view kIdKey = "device_unique_id";
constexpr size_t kIdBytes = 16;

// The id is 16 random bytes as 32 hex digits, saved at once so that the next run finds the same
// one.
std::string LoadOrMakeId(Preferences& preferences) {
  if (preferences.GetString(kIdKey).empty()) {
    preferences.SetString(kIdKey, ToHex(SecureRandomBytes(kIdBytes)));
    preferences.Save();
  }
  return preferences.GetString(kIdKey);
}

std::string_view SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG decide.
    if (const char* locale = std::getenv(variable); locale && *locale) return locale;
  }
  return {};
}

/// A locale is named "language_COUNTRY.encoding@variant".
std::string_view CountryOf(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt_BR" and gives "BR"; "C.UTF-8" has no separator and gives nothing.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t separator = locale.find('_');
  return separator == locale.npos ? std::string_view() : locale.substr(separator + 1);
}

}  // namespace

DeviceInfo DeviceInfo::Detect(Preferences& preferences, const Settings& settings) {
  utsname system{};
  uname(&system);
  return {
      .AppVersion = ZIZOVAZA_VERSION,
      .Id = LoadOrMakeId(preferences),
      .Model = fmt::format("{} {}", system.sysname, system.machine),
      .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
      .LocaleCountry = ToUpper(settings.DeviceCountry.empty() ? CountryOf(SystemLocale()) : settings.DeviceCountry)};
}

}  // namespace zv
