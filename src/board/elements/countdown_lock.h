#pragma once

#include "board/elements/box_lock.h"

namespace zv {

struct RemoveItemCompletionMessage;

/// A lock that opens after a number of completions, of any box and any colour.
class CountdownLock : public BoxLock {
 public:
  /// A count that is not positive clears the element.
  void Apply(int requiredCount);
  /// Counts one completion; true when that opened the lock.
  bool TryTick();
  void Unlock();
  int Remaining() const { return _remaining; }

 protected:
  /// How many completions a removal by the magnet stands for: by default, one for each fill of this box.
  virtual int TicksFor(const RemoveItemCompletionMessage& removal) const;
  virtual void ShowShut() = 0;
  virtual void ShowTick() = 0;
  virtual void ShowOpening() = 0;
  virtual void ResetVisual() = 0;

 private:
  void OnBind() final;
  void OnClear() final;
  void OnItemsRemoved(const RemoveItemCompletionMessage& removal);

  int _remaining = 0;
};

}  // namespace zv
