#pragma once

namespace zv {

class LocalBackend;

/// Stands in for the public site that the game asks for the time, and reaches for to see whether it is online.
void AddSiteRoutes(LocalBackend& backend);

}  // namespace zv
