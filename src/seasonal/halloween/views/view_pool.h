#pragma once

#include <vector>

#include <fmt/format.h>

#include "engine/scene/node.h"

namespace zv {

/// Numbered views under one parent, which are made when first asked for and then only shown and hidden.
template <class T>
class ViewPool {
 public:
  /// Shows the first `count`, named NAME_0 and so on, and hides the rest.
  void Show(int count, Node& parent, std::string_view name) {
    while (std::ssize(_views) < count)
      _views.push_back(parent.AddChild(fmt::format("{}_{}", name, _views.size())).template Add<T>());
    for (int i = 0; i < std::ssize(_views); ++i) _views[i]->GetNode().SetActive(i < count);
    _count = count;
  }
  /// Of those shown.
  int Count() const { return _count; }
  bool Has(int index) const { return index >= 0 && index < _count; }
  T& operator[](int index) const { return *_views.at(index); }

 private:
  std::vector<Ref<T>> _views;
  int _count = 0;
};

}  // namespace zv
