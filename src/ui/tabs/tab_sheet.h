#pragma once

#include "engine/navigation/view.h"

namespace zv {

/// A sheet behind one of the lobby's tabs.
class TabSheet : public Sheet {
 public:
  /// The tab's place from the left, which decides the side that the sheet slides in from.
  int tabIndex = 0;
};

}  // namespace zv
