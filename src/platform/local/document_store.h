#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/value.h"
#include "engine/values/ordered_map.h"

namespace SQLite {
class Database;
}

namespace zv {

/// What the local back end remembers: values of any shape, each under a collection and an id. Nothing is cached, so
/// several processes may share one file. Every operation throws when the file cannot be used; a write that the disk
/// refuses (full, read-only) throws `ServiceError`, as a server that cannot save would answer, and changes nothing.
class DocumentStore {
 public:
  explicit DocumentStore(const std::filesystem::path& file);
  ~DocumentStore();

  std::optional<Value> Get(std::string_view collection, std::string_view id) const;
  /// The whole collection, in the order of its ids.
  OrderedMap<std::string, Value> List(std::string_view collection) const;
  void Put(std::string_view collection, std::string_view id, const Value& document);
  void Delete(std::string_view collection, std::string_view id);

  /// Runs `work` with no other process writing in between, and undoes its writes when it throws. Calls may nest.
  void Atomically(const std::function<void()>& work);

  /// Fills collections from the files COLLECTION.json in `folder`, each one object of id to document. A collection is
  /// seeded once in the life of the store, so what has been changed or deleted since stays so.
  void Seed(const std::filesystem::path& folder);

 private:
  std::unique_ptr<SQLite::Database> _database;
  bool _inTransaction = false;
};

}  // namespace zv
