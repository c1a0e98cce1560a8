#pragma once

#include "engine/scene/component.h"

namespace zv {

/// The place for reloading data by id. No data can be reloaded, so its button does nothing.
class CheatReloadData final : public Component {
 private:
  void Build() override;
};

}  // namespace zv
