#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Database;
}

namespace zv {

/// The device's key-value store. Changes are seen at once, and reach the disk on `Save` and on a normal exit. A key
/// that is missing, or that holds another type, reads as the fallback.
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

  /// Writes all changes or none; once it returns they survive a killed process. When it throws
  /// (`std::runtime_error`), the changes wait for the next save.
  void Save();

 private:
  using Stored = std::variant<int64_t, double, std::string>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Stored value);

  std::unique_ptr<SQLite::Database> _database;
  std::map<std::string, Stored, std::less<>> _values;
  std::set<std::string> _changedKeys;
};

}  // namespace zv
