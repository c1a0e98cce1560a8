#pragma once

#include <string>
#include <string_view>

#include "ui/kit/panels.h"

namespace zv {

struct NoticeDialogParts {
  kit::DialogParts dialog;
  /// The well that the picture is in.
  Node& well;
  /// An empty row along the bottom.
  Node& buttons;
};

/// A dialog with a picture over a message, its label "description", and room for buttons below.
NoticeDialogParts NoticeDialog(Node& parent, std::string title, const Sprite* picture, std::string message,
                               Action onClose = {});

}  // namespace zv
