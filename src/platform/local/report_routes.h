#pragma once

namespace zv {

class LocalBackend;
struct Settings;

/// The two services that take reports, both of which want the settings' bearer token. One gives a second opinion on
/// where an install came from: the object in the back end's conversion_report.json, or else "organic". The other
/// verifies purchases, and asks the client to report each one once.
void AddReportRoutes(LocalBackend& backend, const Settings& settings);

}  // namespace zv
