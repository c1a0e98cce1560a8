#pragma once

namespace zv {

/// The player has settled which save to keep after linking an account.
struct BindingDataSelectedMessage {
  /// False when every record has just been replaced by the cloud's.
  bool SelectLocal = false;
};

}  // namespace zv
