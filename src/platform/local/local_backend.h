#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/task/task.h"
#include "engine/values/date_time.h"
#include "platform/local/document_store.h"
#include "platform/web/web_request.h"

namespace zv {

/// The servers' side of the local stand-ins: a folder, the documents in its backend.db (seeded from
/// content/backend/documents/), and the routes that answer web requests whose address is unset.
class LocalBackend {
 public:
  using Route = std::function<WebResponse(const WebRequest&)>;

  LocalBackend(std::filesystem::path folder, const OutsideWorld& world);

  const std::filesystem::path& Folder() const { return _folder; }
  DocumentStore& Documents() { return _documents; }
  /// The servers' clock.
  static DateTime Now();

  /// The journey to a service, with which every operation of a stand-in begins: it takes a frame, and then throws
  /// `ServiceError` when the device is offline or the service has been told to fail.
  Task<> Reach(OutsideService service) const;

  void AddRoute(OutsideService service, std::string path, Route route);
  /// Status 404 when there is no such route, and 500 when the route throws.
  WebResponse Answer(const WebRequest& request) const;

 private:
  std::filesystem::path _folder;
  const OutsideWorld& _world;
  DocumentStore _documents;
  std::map<std::pair<OutsideService, std::string>, Route> _routes;
};

}  // namespace zv
