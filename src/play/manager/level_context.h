#pragma once

#include "board/config/theme_ref.h"
#include "engine/base/ref.h"

namespace zv {

class ZizoVazaPathController;

/// The facts of the level on the board, as `ZizoVazaGamePlayManager::levelContext` holds them.
struct LevelContext {
  /// The fitted scale at which a level runs at its tuned speeds.
  static constexpr float LEVELSCALEDEFAULT = 0.2f;

  /// These two are set before the board is built, the rest after.
  ThemeRef themeref;
  /// The scale at which the board fits the screen.
  float levelscale = 0;
  float boxscale = 0;
  float itemscale = 0;
  Ref<ZizoVazaPathController> zizoVazaPathController;
  /// The record has an extra holder, built or not.
  bool IsHaveExtraBox = false;
  /// Half the width of a box.
  float BoxWitdh = 0;
};

}  // namespace zv
