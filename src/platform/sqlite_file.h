#pragma once

#include <filesystem>
#include <memory>

#include <SQLiteCpp/SQLiteCpp.h>

namespace zv {

struct SqliteSchema {
  /// Creates whatever tables are missing.
  const char* create;
  /// A query that names every column, and so fails on a foreign table of the same name.
  const char* probe;
};

/// Opens or creates a database that several processes may use at once. A file that cannot be read is never
/// overwritten: it is renamed, with an error in the log, and a new one takes its place. Throws `std::runtime_error`,
/// naming the file, when there is no way to get a usable one.
std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, const SqliteSchema& schema);

/// Holds the write lock from the start, so that it waits for other writers instead of failing half-way. Rolls back
/// unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(SQLite::Database& database);
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  ~WriteTransaction();

  void Commit();

 private:
  SQLite::Database& _database;
  bool _committed = false;
};

}  // namespace zv
