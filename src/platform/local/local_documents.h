#pragma once

#include "platform/cloud/cloud_documents.h"

namespace zv {

class LocalBackend;

/// The cloud's documents, in the local back end's store. The collection "server_admin" fails with the service
/// `Schedule`, all others with `Documents`.
class LocalDocuments final : public CloudDocuments {
 public:
  explicit LocalDocuments(LocalBackend& backend) : _backend(backend) {}

  Task<std::optional<Value>> Get(DocumentPath path) override;
  Task<> Set(DocumentPath path, Value document) override;
  Task<> Delete(DocumentPath path) override;

 private:
  Task<> Reach(const DocumentPath& path) const;

  LocalBackend& _backend;
};

}  // namespace zv
