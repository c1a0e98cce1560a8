#pragma once

namespace zv {

struct StartWinStreakEventMessage {};
struct EndWinStreakEventMessage {};

}  // namespace zv
