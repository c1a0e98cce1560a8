#pragma once

namespace zv {

class Node;

/// What the pooled items are made of: a body, a visual and a controller.
void BuildItem(Node& node);
void BuildLongItem(Node& node);

}  // namespace zv
