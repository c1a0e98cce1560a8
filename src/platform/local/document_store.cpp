/*
 * Keeps documents as MessagePack blobs in one SQLite table keyed by collection and id. Each
 * operation prepares its own statement, and writes run through Writing, which turns SQLite's
 * refusals into ServiceError. Atomically groups operations into one transaction, tracked by
 * _inTransaction, and Seed uses it to fill collections together with the markers that keep them
 * from being filled again.
 */
#include "platform/local/document_store.h"

#include "engine/assets/content_path.h"
#include "engine/base/scope_exit.h"
#include "engine/serial/json.h"
#include "engine/serial/message_pack.h"
#include "platform/outside_world.h"
#include "platform/sqlite_file.h"

namespace zv {
namespace {

/// A body is MessagePack, which unlike JSON keeps date-times and the kinds of numbers.
constexpr SqliteSchema kSchema = {
    .create = "CREATE TABLE IF NOT EXISTS documents(collection TEXT, id TEXT, body BLOB, PRIMARY KEY(collection, id))",
    .probe = "SELECT collection, id, body FROM documents LIMIT 0"};

/// Holds the names of the collections that have had their seed.
constexpr std::string_view kSeededCollection = "_seeded";

// Binds the texts to the placeholders in order, counting from 1 as SQLite does.
SQLite::Statement Prepare(SQLite::Database& database, const char* sql, std::initializer_list<std::string_view> texts) {
  SQLite::Statement statement(database, sql);
  int position = 0;
  for (const std::string_view text : texts) statement.bind(++position, std::string(text));
  return statement;
}

Value BodyOf(SQLite::Statement& row) { return ParseMessagePack(AsBytes(row.getColumn("body").getString())); }

/// Runs a write, turning a refusal of the disk into the error of a server that cannot save.
template <class Work>
void Writing(Work&& work) try {
  work();
} catch (const SQLite::Exception& error) {
  throw ServiceError(fmt::format("the back end cannot save: {}", error.what()));
}

Value::Map ReadSeed(const std::filesystem::path& file) try {
  return ParseJson(RequireFile(file)).AsMap();
} catch (const SerialError& error) {
  throw std::runtime_error(fmt::format("bad seed file {}: {}", file.string(), error.what()));
}

}  // namespace

DocumentStore::DocumentStore(const std::filesystem::path& file) : _database(OpenSqliteFile(file, kSchema)) {}

DocumentStore::~DocumentStore() = default;

std::optional<Value> DocumentStore::Get(std::string_view collection, std::string_view id) const {
  // Reads do not pass through Writing, so a database error here surfaces as SQLite::Exception and
  // not as ServiceError.
  auto row = Prepare(*_database, "SELECT body FROM documents WHERE collection = ? AND id = ?", {collection, id});
  if (!row.executeStep()) return std::nullopt;
  return BodyOf(row);
}

OrderedMap<std::string, Value> DocumentStore::List(std::string_view collection) const {
  auto rows = Prepare(*_database, "SELECT id, body FROM documents WHERE collection = ? ORDER BY id", {collection});
  OrderedMap<std::string, Value> documents;
  while (rows.executeStep()) documents[rows.getColumn("id").getString()] = BodyOf(rows);
  return documents;
}

void DocumentStore::Put(std::string_view collection, std::string_view id, const Value& document) {
  auto write = Prepare(*_database, "REPLACE INTO documents(collection, id, body) VALUES(?, ?, ?)", {collection, id});
  const Bytes body = WriteMessagePack(document);
  // Prepare has filled placeholders 1 and 2, so the body is the third.
  write.bind(3, body.data(), static_cast<int>(body.size()));
  Writing([&] { write.exec(); });
}

void DocumentStore::Delete(std::string_view collection, std::string_view id) {
  auto erase = Prepare(*_database, "DELETE FROM documents WHERE collection = ? AND id = ?", {collection, id});
  Writing([&] { erase.exec(); });
}

void DocumentStore::Atomically(const std::function<void()>& work) {
  // A nested call joins the outer transaction: its writes are committed or undone with the outer
  // ones, even when the outer work catches an exception from it.
  if (_inTransaction) return work();
  std::optional<WriteTransaction> transaction;
  Writing([&] { transaction.emplace(*_database); });
  _inTransaction = true;
  const ScopeExit leave([this] { _inTransaction = false; });
  // Runs outside Writing so that its own exceptions arrive unchanged. A throw skips Commit, and
  // the flag is reset before the transaction is destroyed, since leave was declared later.
  work();
  Writing([&] { transaction->Commit(); });
}

void DocumentStore::Seed(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) return;
  Atomically([&] {
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
      const std::string collection = file.stem().string();
      // "shop.json" fills the collection "shop" unless "_seeded" already holds a document with the
      // id "shop".
      if (file.extension() != ".json" || Get(kSeededCollection, collection)) continue;
      for (const auto& [id, document] : ReadSeed(file)) Put(collection, id.AsText(), document);
      // Written in the same transaction as the documents, so a bad file later in the folder undoes
      // both and the next call tries again.
      Put(kSeededCollection, collection, true);
    }
  });
}

}  // namespace zv
