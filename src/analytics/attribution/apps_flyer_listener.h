#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Receives the attribution service's callbacks.
// TODO(analytics): the callbacks.
class AppsFlyerListener final : public Component {};

}  // namespace zv
