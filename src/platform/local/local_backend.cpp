/*
 * Holds the server state that the local services share: a document store in the folder's
 * backend.db, and routes keyed by service and path.
 */
#include "platform/local/local_backend.h"

#include "engine/assets/content_path.h"

namespace zv {

LocalBackend::LocalBackend(std::filesystem::path folder, const OutsideWorld& world)
    : _folder(std::move(folder)), _world(world), _documents(_folder / "backend.db") {
  _documents.Seed(ContentPath("backend/documents"));
}

DateTime LocalBackend::Now() { return DateTime::UnixEpoch().AddSeconds(Time::DeviceUnixTime()); }

Task<> LocalBackend::Reach(OutsideService service) const {
  // The check follows the wait, so what counts is the state of the service after the frame, not at
  // the call.
  co_await NextFrame();
  _world.Require(service);
}

void LocalBackend::AddRoute(OutsideService service, std::string path, Route route) {
  // A second route for the same service and path replaces the first.
  _routes[{service, std::move(path)}] = std::move(route);
}

WebResponse LocalBackend::Answer(const WebRequest& request) const {
  const auto route = _routes.find({request.service, request.path});
  if (route == _routes.end()) return {.status = kHttpNotFound};
  try {
    return route->second(request);
  } catch (const std::exception& error) {
    return {.status = kHttpServerError, .body = error.what()};
  }
}

}  // namespace zv
