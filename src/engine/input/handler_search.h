#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace zv {

/// The active and enabled components of `node` that implement `Handler`; none for a null node.
template <class Handler>
std::vector<Handler*> RunningHandlers(const Node* node) {
  std::vector<Handler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

/// The same for `node` and all its ancestors, nearest first.
template <class Handler>
std::vector<Handler*> RunningHandlersAbove(const Node* node) {
  std::vector<Handler*> handlers;
  for (; node; node = node->Parent()) {
    for (Handler* handler : RunningHandlers<Handler>(node)) handlers.push_back(handler);
  }
  return handlers;
}

}  // namespace zv
