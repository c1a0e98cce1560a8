#pragma once

#include <string>

#include "engine/base/signal.h"

namespace zv {

/// The argument of the confirmation modals. One of the callbacks runs once the modal has closed.
struct ConfirmData {
  Action OnConfirm;
  Action OnCancel;
  /// Empty keeps the modal's own text.
  std::string Description;
  bool HaveNoButton = true;
  /// How many of the modal's warnings have to be confirmed, one after the other.
  int NumberOfSteps = 1;
};

}  // namespace zv
