#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/signal.h"

namespace SQLite {
class Database;
}

namespace zv {

/// The device's key-value store. Changes are seen at once, and reach the disk on `Save` and on a normal exit. A key
/// that is missing, or that holds another type, reads as the fallback. A disk that is full or read-only never stops
/// the game: the changes are kept, and the next save that the disk takes writes them all.
class Preferences {
 public:
  /// A file that cannot be read is set aside under another name, and the store starts empty.
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);

  /// Writes all changes or none; once it returns true they survive a killed process. False when the disk refused them:
  /// they then wait for the next save, and an error is logged once until a save goes through again.
  bool Save();
  /// False from a save that the disk refused up to the next one that it takes.
  bool CanSave() const { return _canSave; }
  bool HasUnsavedChanges() const { return !_changedKeys.empty(); }

  /// The disk has refused a save after taking the one before.
  Signal<> OnCannotSave;
  /// The disk has taken a save, and with it all that waited, after refusing the one before.
  Signal<> OnSavedAgain;

  /// While one lives, saves wait for it, so that what is changed meanwhile reaches the disk in one piece or not at all.
  /// It saves as it ends. They nest.
  class SaveTogether {
   public:
    explicit SaveTogether(Preferences& preferences) : _preferences(preferences) { ++_preferences._heldSaves; }
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;
    ~SaveTogether();

   private:
    Preferences& _preferences;
  };

 private:
  using Stored = std::variant<int64_t, double, std::string>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Stored value);
  void Write();

  std::unique_ptr<SQLite::Database> _database;
  std::map<std::string, Stored, std::less<>> _values;
  std::set<std::string> _changedKeys;
  int _heldSaves = 0;
  bool _canSave = true;
};

}  // namespace zv
