#pragma once

#include <memory>

#include "engine/base/ref.h"

namespace zv {

class ApplovinController;

/// Decides when ads are shown.
class AdsService final : public Tracked {
 public:
  // TODO(commerce): the service itself.
  void Initialize(std::shared_ptr<ApplovinController>) {}
};

}  // namespace zv
