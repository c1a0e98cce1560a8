#pragma once

#include <string>

#include "engine/serial/value.h"
#include "engine/task/task.h"

namespace zv {

/// Calls the cloud back end's functions, in the name of the signed-in user.
class CloudFunctions {
 public:
  virtual ~CloudFunctions() = default;

  /// Answers on a later frame. Throws when the function cannot be reached, does not exist or refuses.
  virtual Task<Value> Call(std::string name, Value payload) = 0;
};

}  // namespace zv
