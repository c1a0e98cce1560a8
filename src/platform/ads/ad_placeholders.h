#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/task/task.h"

namespace zv {

class Node;

/// In canvas units.
inline constexpr float kBannerHeight = 150;

/// Covers the screen with a node called `name`, whose buttons are "close" and "visit", for `seconds` of real time.
/// False when it was closed sooner.
Task<bool> PlayFullscreenPlaceholder(std::string name, bool promisesReward, float seconds, Action onClick);

/// A root node called "banner_ad", with a strip along that edge of the screen. Its button is "visit".
Node& BuildBannerPlaceholder(Vec2 edge, Color background, Action onClick);

}  // namespace zv
