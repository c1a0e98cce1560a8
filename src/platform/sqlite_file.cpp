#include "platform/sqlite_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/log.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetryMs = 5;

/// The change of journal mode does not wait for another process by itself, as other statements do. It is made with
/// the lighter syncing already in force, so that it waits for the disk less often.
void UseWriteAheadLog(SQLite::Database& database) {
  database.exec("PRAGMA synchronous = NORMAL");
  for (int waited = 0; waited < kBusyTimeoutMs; waited += kBusyRetryMs) {
    if (database.tryExec("PRAGMA journal_mode = WAL") != SQLITE_BUSY) break;
    sqlite3_sleep(kBusyRetryMs);
  }
}

void KeepLogOnClose(SQLite::Database& database, bool keep) {
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{keep}, nullptr);
}

std::unique_ptr<SQLite::Database> Open(const fs::path& file, const SqliteSchema& schema) {
  auto database =
      std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  if (sqlite3_db_readonly(database->getHandle(), "main") == 1)
    throw SQLite::Exception("it is read-only", SQLITE_READONLY);

  // A file that turns out to be damaged must be left exactly as it was found.
  KeepLogOnClose(*database, true);
  if (database->execAndGet("PRAGMA quick_check(1)").getString() != "ok")
    throw SQLite::Exception("it is damaged", SQLITE_CORRUPT);
  // An empty one has nothing to keep: it takes the log at once, and its tables are then made without waiting for the
  // disk at every step.
  const bool empty = database->execAndGet("PRAGMA page_count").getInt() == 0;
  if (empty) UseWriteAheadLog(*database);
  database->exec(schema.create);
  database->exec(schema.probe);
  KeepLogOnClose(*database, false);

  if (!empty) UseWriteAheadLog(*database);
  return database;
}

/// The fault is in the file itself, not in the moment (a lock, a full disk).
bool IsUnreadable(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
}

fs::path SetAside(const fs::path& file) {
  std::string aside = file.string() + ".unreadable";
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.unreadable-{}", file.string(), copy);
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

std::unique_ptr<SQLite::Database> OpenSqliteFile(const fs::path& file, const SqliteSchema& schema) try {
  try {
    return Open(file, schema);
  } catch (const SQLite::Exception& error) {
    if (!IsUnreadable(error) || !fs::exists(file)) throw;
    Log::Error(fmt::format("{} cannot be read ({}). It has been set aside as {}, and a new one is started.",
                           file.string(), error.what(), SetAside(file).filename().string()));
  }
  return Open(file, schema);
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), error.what()));
}

WriteTransaction::WriteTransaction(SQLite::Database& database) : _database(database) {
  _database.exec("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
  if (!_committed) _database.tryExec("ROLLBACK");
}

void WriteTransaction::Commit() {
  _database.exec("COMMIT");
  _committed = true;
}

}  // namespace zv
