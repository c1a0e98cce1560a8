/*
 * Decides whether a record applies to the running app, from its version text alone, with no stored
 * state.
 */
#include "remoteconfig/records/base_remote_config.h"

#include <stdexcept>

#include "core/helpers/game_extension.h"

namespace zv {

bool BaseRemoteConfig::IsValidVersion() const {
  if (versionConfig.empty()) return true;
  try {
    // Anything thrown other than std::invalid_argument passes on to the caller.
    return GameExtension::CheckVersion(versionConfig);
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace zv
