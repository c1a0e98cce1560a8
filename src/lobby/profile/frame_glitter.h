#pragma once

#include <string_view>

namespace zv {

class Node;

/// Adds the twinkling stars of a premium frame, as a child that follows the frame's rectangle.
Node& AddFrameGlitter(Node& frame);
/// Makes `node` a premium frame that fills its parent.
void BuildPremiumFrame(Node& node, std::string_view spriteKey);

}  // namespace zv
