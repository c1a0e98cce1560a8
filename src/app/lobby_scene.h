#pragma once

namespace zv {

class Node;

/// The first scene, which stays for the whole run.
void BuildLobbyScene(Node& scene);

}  // namespace zv
