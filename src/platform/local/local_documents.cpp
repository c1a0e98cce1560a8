/*
 * Passes each document operation on to the back end's store once the journey to the service has
 * succeeded; when Reach throws, the store is not touched.
 */
#include "platform/local/local_documents.h"

#include "platform/local/local_backend.h"

namespace zv {

Task<> LocalDocuments::Reach(const DocumentPath& path) const {
  // The service is chosen before the task is returned, so `path` need not live on for it.
  return _backend.Reach(path.Collection == "server_admin" ? OutsideService::Schedule : OutsideService::Documents);
}

Task<std::optional<Value>> LocalDocuments::Get(DocumentPath path) {
  co_await Reach(path);
  co_return _backend.Documents().Get(path.Collection, path.Id);
}

Task<> LocalDocuments::Set(DocumentPath path, Value document) {
  co_await Reach(path);
  _backend.Documents().Put(path.Collection, path.Id, document);
}

Task<> LocalDocuments::Delete(DocumentPath path) {
  co_await Reach(path);
  _backend.Documents().Delete(path.Collection, path.Id);
}

}  // namespace zv
