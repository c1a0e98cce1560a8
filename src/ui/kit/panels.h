#pragma once

#include "engine/ui/button.h"
#include "ui/kit/plaques.h"

namespace zv::kit {

// Surfaces to build on. Give them a size.

/// Cream in a wooden frame 44 thick. It catches touches, so they do not reach a backdrop.
Node& Panel(Node& parent, std::string name);
/// A sunken area of a panel.
Node& Well(Node& parent, std::string name);
/// A raised area, such as a row of a list: cream, or in a tone.
Node& Card(Node& parent, std::string name);
Node& Card(Node& parent, std::string name, Tone tone);
/// A speech bubble. Its child "tail" points down from the middle of its bottom edge.
Node& Bubble(Node& parent, std::string name);

struct DialogParts {
  /// The whole dialog, to move or animate.
  Node& panel;
  /// The free area: 140 narrower and 220 lower than the panel.
  Node& content;
  Plaque& title;
  /// Null when the dialog has none.
  Button* close;
};

inline constexpr float kDialogWidth = 940;

/// A centred panel under a ribbon. With `onClose` it has a close button, named "close".
DialogParts Dialog(Node& parent, std::string title, float height, Action onClose = {}, Tone tone = Tone::Blue);

}  // namespace zv::kit
