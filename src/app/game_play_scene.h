#pragma once

namespace zv {

class Node;

/// The scene that levels are played in. It is loaded beside the lobby's, whose views show over it.
void BuildGamePlayScene(Node& scene);

}  // namespace zv
