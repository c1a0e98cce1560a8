#pragma once

namespace zv {

/// The number of hearts, their maximum or the unlimited time has changed.
struct HeartChangedMessage {};

}  // namespace zv
