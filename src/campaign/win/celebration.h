#pragma once

namespace zv {

class Node;

/// Fills `parent` with confetti: a volley from either side, and then a light rain.
void AddConfetti(Node& parent);
/// Fills `parent` with fireworks that go off in turn, without end.
void AddFireworks(Node& parent);
/// Sparkles that come and go within `radius` of the node.
void AddTwinkles(Node& parent, float radius);

}  // namespace zv
