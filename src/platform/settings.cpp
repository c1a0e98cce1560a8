/*
 * Loads the settings by reading one or two JSON files over the same object, the packaged file
 * first. Each file is parsed, checked for unknown keys, read into the fields and validated.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/content_path.h"
#include "engine/serial/json.h"

namespace zv {
namespace {

constexpr size_t kLevelKeyDigits = 64;
constexpr int kHighestPort = 65535;

/// A misspelt key would otherwise leave its setting at the default without a word.
void RefuseUnknownKeys(const Value& given, const Value& known) {
  for (const auto& [key, value] : given.AsMap()) {
    const Value* counterpart = known.Find(key.AsText());
    if (!counterpart) throw SerialError(fmt::format("there is no setting {}", WriteJson(key)));
    // Goes into nested groups, so an unknown key inside "location" is refused too.
    if (counterpart->IsMap() && value.IsMap()) RefuseUnknownKeys(value, *counterpart);
  }
}

void Validate(const Settings& settings) {
  // Takes unsigned char because isxdigit is undefined for negative values, which a plain char may
  // hold.
  const auto isHexDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
  if (settings.LevelKey.size() != kLevelKeyDigits || !std::ranges::all_of(settings.LevelKey, isHexDigit)) {
    throw SerialError(fmt::format("levelKey: expected {} hexadecimal digits", kLevelKeyDigits));
  }
  for (const int port : {settings.Location.Port, settings.GiftCode.Port}) {
    // 0 passes, as it selects the protocol's usual port.
    if (port < 0 || port > kHighestPort) throw SerialError(fmt::format("{} is not a port", port));
  }
}

void ReadOver(Settings& settings, const std::filesystem::path& file) try {
  const Value given = ParseJson(RequireFile(file));
  // The known keys come from the settings object itself, so a field added to Fields is accepted
  // here without further change.
  RefuseUnknownKeys(given, ToValue(settings, SerialForm::Json));
  ReadValue(given, settings, SerialForm::Json);
  // Judges the merged result: an override without a levelKey passes on the packaged one.
  Validate(settings);
} catch (const SerialError& error) {
  throw std::runtime_error(fmt::format("bad settings file {}: {}", file.string(), error.what()));
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& overridesFile) {
  Settings settings;
  ReadOver(settings, ContentPath("config/settings.json"));
  // Read second, so that its values win; keys it leaves out keep the packaged ones.
  if (!overridesFile.empty()) ReadOver(settings, overridesFile);
  return settings;
}

}  // namespace zv
