#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace zv {

/// The asset from which any number of like subtrees are made: a view, a pooled object, an effect.
struct Template {
  std::string key;
  /// Adds the components and children to a fresh node.
  std::function<void(Node&)> build;

  /// A new child of `parent`, named after the key. It is built inactive and then activated, so created hooks find the
  /// finished tree. When building throws, no node is left behind.
  Node& Instantiate(Node& parent) const;
  /// A new root node in the active scene.
  Node& Instantiate() const;
};

/// Puts a `Template` into the asset store.
void AddTemplate(const std::string& key, std::function<void(Node&)> build);

/// A template that is one component, constructed from `args`, which builds the rest.
template <class T, class... Args>
void AddTemplate(const std::string& key, Args... args) {
  AddTemplate(key, [... args = std::move(args)](Node& node) { node.Add<T>(args...); });
}

}  // namespace zv
