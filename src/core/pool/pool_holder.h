#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace zv {

struct Template;

/// The idle instances of one template, first in, first out.
class PoolHolder {
 public:
  /// Without a template, the pool spawns nothing.
  PoolHolder(std::shared_ptr<const Template> source, Node& parent, std::string_view key);

  Node* Spawn();
  void DeSpawn(Node& instance);
  /// Gives up the template and destroys the idle instances.
  void Clear();

 private:
  std::shared_ptr<const Template> _template;
  std::deque<Ref<Node>> _queue;
  Ref<Node> _container;
};

}  // namespace zv
