#pragma once

#include <optional>
#include <string>

#include "engine/serial/value.h"
#include "engine/task/task.h"

namespace zv {

struct DocumentPath {
  std::string Collection;
  std::string Id;
};

/// The cloud's document store. Every task ends on a later frame, and throws when the store cannot be reached.
class CloudDocuments {
 public:
  virtual ~CloudDocuments() = default;

  /// Nothing only when the store says that there is no such document.
  virtual Task<std::optional<Value>> Get(DocumentPath path) = 0;
  /// Replaces the whole document.
  virtual Task<> Set(DocumentPath path, Value document) = 0;
  virtual Task<> Delete(DocumentPath path) = 0;
};

/// One document of the store, which need not exist. Its tasks may outlive it.
class DocumentReference {
 public:
  DocumentReference(CloudDocuments& store, DocumentPath path) : _store(store), _path(std::move(path)) {}

  Task<std::optional<Value>> Get() const { return _store.Get(_path); }
  Task<> Set(Value document) const { return _store.Set(_path, std::move(document)); }
  Task<> Delete() const { return _store.Delete(_path); }

 private:
  CloudDocuments& _store;
  DocumentPath _path;
};

}  // namespace zv
