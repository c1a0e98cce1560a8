#pragma once

namespace zv {

/// Published about a second after start, and then after every midnight of the game clock.
struct NewDayMessage {};

}  // namespace zv
