#pragma once

#include "core/types/difficulty_type.h"
#include "engine/base/signal.h"

namespace zv {

/// The argument of the modal that asks which save to keep. One of the callbacks runs once it has closed.
struct ConflictData {
  /// Take the cloud's.
  Action OnConfirm;
  /// Keep the device's.
  Action OnCancel;
  /// The level that the cloud's save has reached.
  int Level = 0;
  zv::DifficultyType DifficultyType = zv::DifficultyType::normal;
};

}  // namespace zv
