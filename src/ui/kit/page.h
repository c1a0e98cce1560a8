#pragma once

#include "engine/scene/node.h"

namespace zv::kit {

inline constexpr float kPageWidth = 1080;

/// A column of the parent's full height, for a modal that fills a narrow screen. On a wider one it stands between two
/// wooden posts. It catches touches, so they do not reach a backdrop.
Node& Page(Node& parent, std::string name);

}  // namespace zv::kit
