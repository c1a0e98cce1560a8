#pragma once

#include <string>

namespace zv {

/// The argument of the force-update modal.
struct ForceUpdateData {
  /// The app's version.
  std::string oldVersion;
  /// The required one.
  std::string newVersion;
};

}  // namespace zv
