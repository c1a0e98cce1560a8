#pragma once

#include <string>

namespace zv {

class LocalBackend;
struct SignedServiceSettings;

/// Stands in for the location service. It has no network address to go by, and so answers with the country of the
/// device's locale, when that names one.
void AddLocationRoutes(LocalBackend& backend, const SignedServiceSettings& settings, std::string localeCountry);

}  // namespace zv
