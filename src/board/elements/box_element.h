#pragma once

#include "board/elements/board_element.h"

namespace zv {

class ZizoVazaBoxController;

/// A rule on one box. An undo leaves it as it is. Every rule works without its visual, should none be had.
class BoxElement : public BoardElement {
 public:
  /// Throws when the node is no box.
  ZizoVazaBoxController& Box() const;

  /// The box ignores taps, takes nothing in and does not complete.
  virtual bool IsLocking() const { return false; }
  /// The shuffle and the magnet leave the box out.
  virtual bool IsBlockingBooster() const { return IsLocking(); }

 private:
  mutable Ref<ZizoVazaBoxController> _box;
};

}  // namespace zv
