#pragma once

#include "board/elements/box_element.h"

namespace zv {

/// A box element that keeps its box shut until something happens elsewhere on the board.
class BoxLock : public BoxElement {
 public:
  /// It is still shut.
  bool IsActive() const { return _isActive; }
  bool IsLocking() const final { return _isActive; }

 protected:
  /// Tells the box, which may now complete.
  void NotifyOpened() const;

  bool _isActive = false;
};

}  // namespace zv
