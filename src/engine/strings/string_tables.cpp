/*
 * Loads texts from locale folders into one sorted map and looks them up with fallbacks. The
 * constructor reads the built-in folder, and AddLocales can merge more into the same map later.
 * Reading goes from locale to table to file, and each failure is logged for its own file. Format
 * finds a text and hands it to FormatText, which fills in the arguments.
 */
#include "engine/strings/string_tables.h"

#include <algorithm>
#include <memory>

#include <SDL_locale.h>

#include "engine/assets/content_path.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

/// Sorted, so that every machine reads them in one order; empty for anything but a folder.
std::vector<fs::path> ListFolder(const fs::path& folder) {
  std::error_code ignored;
  // A path that cannot be opened as a folder gives the end iterator, hence an empty list instead
  // of an exception.
  std::vector<fs::path> entries(fs::directory_iterator(folder, ignored), {});
  std::ranges::sort(entries);
  return entries;
}

void ReadOrReport(const fs::path& file, const std::function<void(const Value&)>& read) {
  try {
    read(ParseJson(RequireFile(file)));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::string Address(std::string_view locale, std::string_view table, std::string_view key) {
  return fmt::format("{}/{}/{}", locale, table, key);
}

/// The argument that a text starting with "{N}" asks for, or null.
const std::string* ArgumentAt(std::string_view text, const std::vector<std::string>& args) {
  const auto close = text.starts_with('{') ? text.find('}') : std::string_view::npos;
  if (close == std::string_view::npos) return nullptr;
  // For "{12}" close is 3, so the two characters between the braces are parsed. The -1 makes
  // anything that is no number fail the range check.
  const int index = ParseInt(text.substr(1, close - 1)).value_or(-1);
  return index >= 0 && index < std::ssize(args) ? &args[index] : nullptr;
}

}  // namespace

StringTables& StringTables::Get() { return Engine::Get().System<StringTables>(); }

StringTables::StringTables() { AddLocales(ContentPath("strings")); }

void StringTables::AddLocales(const fs::path& folder) {
  for (const fs::path& locale : ListFolder(folder)) {
    if (fs::exists(locale / "locale.json")) AddLocale(locale);
  }
}

void StringTables::AddLocale(const fs::path& folder) {
  const std::string code = folder.filename().string();
  if (!IsAvailable(code)) {
    // The code stands in as the native name, and stays if locale.json cannot be read.
    Locale& locale = _locales.emplace_back(code, code);
    ReadOrReport(folder / "locale.json", [&](const Value& about) { locale.nativeName = about["nativeName"].AsText(); });
  }
  // This also lists locale.json, which is no folder and so yields no files.
  for (const fs::path& table : ListFolder(folder)) {
    for (const fs::path& file : ListFolder(table)) {
      if (file.extension() == ".json") AddEntries(code, table.filename().string(), file);
    }
  }
}

void StringTables::AddEntries(const std::string& locale, const std::string& table, const fs::path& file) {
  ReadOrReport(file, [&](const Value& entries) {
    for (const auto& [key, text] : entries.AsMap()) {
      // emplace keeps the text that is already there, so the file that sorts first, or the folder
      // added earlier, wins.
      if (!_texts.emplace(Address(locale, table, key.AsText()), text.AsText()).second) {
        Log::Error(fmt::format("{}: the table already has the key {:?}", file.string(), key.AsText()));
      }
    }
  });
}

bool StringTables::IsAvailable(std::string_view code) const {
  return std::ranges::find(_locales, code, &Locale::code) != _locales.end();
}

bool StringTables::SelectLocale(std::string_view code) {
  if (!IsAvailable(code)) return false;
  if (code != _selected) {
    // Set before the signal, so that listeners already look up texts in the new locale.
    _selected = code;
    OnLocaleChanged.Emit();
  }
  return true;
}

std::string StringTables::DeviceLocale() {
  // SDL returns one allocated block with the preferred locale first; freeing it once releases all
  // entries.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || !first->language) return {};
  return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
}

const std::string* StringTables::Find(std::string_view table, std::string_view key) const {
  const std::string_view selected = _selected;
  // "pt-BR" tries "pt-BR", "pt" and then "en". Without a hyphen find gives npos, and the whole
  // code is merely tried twice.
  for (const std::string_view locale : {selected, selected.substr(0, selected.find('-')), kDefaultLocale}) {
    if (const auto text = _texts.find(Address(locale, table, key)); text != _texts.end()) return &text->second;
  }
  return nullptr;
}

std::string StringTables::Format(std::string_view table, std::string_view key,
                                 const std::vector<std::string>& args) const {
  if (const std::string* text = Find(table, key)) return FormatText(*text, args);
  Log::Error(fmt::format("The string table {} has no text {:?}", table, key));
  return std::string(key);
}

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  while (!pattern.empty()) {
    if (const std::string* argument = ArgumentAt(pattern, args)) {
      // An inserted argument is not scanned again, so braces inside it show as they are.
      text += *argument;
      pattern.remove_prefix(pattern.find('}') + 1);
    } else {
      text += pattern.front();
      // A doubled brace is copied once and skipped twice. An unmatched "{" is copied alone: with
      // the single argument "3", "{0}/{1}" becomes "3/{1}".
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace zv
