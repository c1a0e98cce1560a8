#pragma once

#include <functional>

#include "engine/task/task.h"

namespace zv {

/// A component that takes over when its scene has been loaded.
class ISceneInitializer {
 public:
  virtual ~ISceneInitializer() = default;
  /// The scene ends the loading phase by calling `hideLoadingTask`, now or when it is ready.
  virtual Task<> InitializeAsync(std::function<Task<>()> hideLoadingTask) = 0;
};

}  // namespace zv
