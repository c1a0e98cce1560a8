/*
 * Answers the time and connectivity services with the same page, which has no body but carries the
 * back end's clock in its Date header.
 */
#include "platform/local/site_routes.h"

#include "platform/local/local_backend.h"

namespace zv {

void AddSiteRoutes(LocalBackend& backend) {
  const auto frontPage = [](const WebRequest&) {
    return WebResponse{.status = kHttpOk, .headers = {{"Date", LocalBackend::Now().ToHttpDate()}}};
  };
  backend.AddRoute(OutsideService::Time, "", frontPage);
  backend.AddRoute(OutsideService::Connectivity, "", frontPage);
}

}  // namespace zv
