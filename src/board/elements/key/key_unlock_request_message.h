#pragma once

#include <memory>

#include "board/level/level_enums.h"
#include "engine/base/ref.h"

namespace zv {

class PadLocker;

/// The padlocks' answer to a key; it is complete when the publishing call returns.
struct KeyUnlockResult {
  /// The first padlock that the key opened. It stays in view until the key has flown to it.
  Ref<PadLocker> FirstUnlocked;
};

/// A key has left its box.
struct KeyUnlockRequestMessage {
  ItemColor KeyColor = ItemColor::None;
  std::shared_ptr<KeyUnlockResult> Result = std::make_shared<KeyUnlockResult>();
};

}  // namespace zv
