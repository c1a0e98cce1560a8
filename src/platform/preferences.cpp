/*
 * Holds all preferences in memory and copies the changed ones to a SQLite table on demand. The
 * constructor loads every row that has a value; after that reads never touch the database. Setting
 * or deleting a key updates the map and marks the key, and Save has Write carry the marked keys
 * over in one transaction. The marks go only after a commit, so a failed save loses nothing.
 */
#include "platform/preferences.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "platform/sqlite_file.h"

namespace zv {
namespace {

// The value column has no declared type, so SQLite keeps each value in the type it was bound with.
// With a numeric type 2.0 could come back as an integer, and GetFloat would then miss it.
constexpr SqliteSchema kSchema = {.create = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                                  .probe = "SELECT key, value FROM prefs LIMIT 0"};

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) : _database(OpenSqliteFile(file, kSchema)) {
  SQLite::Statement rows(*_database, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
  while (rows.executeStep()) {
    const SQLite::Column value = rows.getColumn(1);
    _values[rows.getColumn(0).getString()] = value.isInteger() ? Stored(value.getInt64())
                                             : value.isFloat() ? Stored(value.getDouble())
                                                               : Stored(value.getString());
  }
}

// Save keeps what the database throws. Anything else that escapes a destructor is a fault, and ends the program.
// NOLINTNEXTLINE(bugprone-exception-escape)
Preferences::~Preferences() {
  // Whoever listens may be gone already.
  OnCannotSave.Clear();
  OnSavedAgain.Clear();
  Save();
}

// NOLINTNEXTLINE(bugprone-exception-escape)
Preferences::SaveTogether::~SaveTogether() {
  // With two nested holds the inner one takes the count from 2 to 1 and writes nothing; the outer
  // one reaches 0 and saves.
  if (--_preferences._heldSaves == 0) _preferences.Save();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = _values.find(key);
  // A missing key and a value of another type both end as null, which the getters turn into their
  // fallback.
  return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* text = Find<std::string>(key);
  return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* number = Find<int64_t>(key);
  // A number too large for int, such as 3000000000, reads as the fallback instead of being cut
  // down to a wrong value.
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* number = Find<double>(key);
  return number ? static_cast<float>(*number) : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void Preferences::Set(std::string_view key, Stored value) {
  _values.insert_or_assign(std::string(key), std::move(value));
  _changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  _values.erase(std::string(key));
  // A key that is marked but absent from the map is how Write knows to delete its row.
  _changedKeys.emplace(key);
}

bool Preferences::Save() {
  // While saves are held, or when nothing has changed, the answer is the outcome of the last write
  // tried, or true before the first.
  if (_heldSaves > 0 || _changedKeys.empty()) return _canSave;
  try {
    Write();
  } catch (const std::runtime_error& error) {
    // The transaction has been rolled back, and every changed key is still marked for the next save.
    if (!std::exchange(_canSave, false)) return false;
    // Reached only by the first refusal in a row, since the exchange above returns the old state.
    // The flag has changed before the signal goes out, so listeners see the new state.
    Log::Error(fmt::format("The preferences could not be saved, and are kept until they can be: {}", error.what()));
    OnCannotSave.Emit();
    return false;
  }
  if (!std::exchange(_canSave, true)) {
    Log::Info("The preferences have been saved again");
    OnSavedAgain.Emit();
  }
  return true;
}

void Preferences::Write() {
  WriteTransaction transaction(*_database);
  for (const std::string& key : _changedKeys) {
    const auto entry = _values.find(key);
    const bool deleted = entry == _values.end();
    SQLite::Statement change(
        *_database, deleted ? "DELETE FROM prefs WHERE key = ?" : "REPLACE INTO prefs(key, value) VALUES(?, ?)");
    change.bind(1, key);
    // Binds the number or string in its own type, on which the type tests at loading depend.
    if (!deleted) std::visit([&](const auto& value) { change.bind(2, value); }, entry->second);
    change.exec();
  }
  transaction.Commit();
  // Must follow the commit: if anything above throws, the keys stay marked and the next save tries
  // them again.
  _changedKeys.clear();
}

}  // namespace zv
