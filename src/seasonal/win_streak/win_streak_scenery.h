#pragma once

namespace zv {

class Node;

/// Fills `parent` with the royal hall's wall, which catches taps.
void AddRoyalHall(Node& parent);

/// The crowned champion between two admirers on a podium, 700 by 560, standing on the new node.
Node& AddPodium(Node& parent);

}  // namespace zv
