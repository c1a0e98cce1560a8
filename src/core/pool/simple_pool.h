#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/log/log_helper.h"
#include "engine/scene/node.h"

namespace zv {

/// A few UI components that their owner shows and hides. They live as long as their parent.
template <class T>
class SimplePool {
 public:
  /// Makes a new item under the given parent.
  using Template = std::function<T&(Node& parent)>;

  SimplePool(Template makeItem, Node& parent) : _makeItem(std::move(makeItem)), _itemParent(parent) {}

  /// In the order in which they were made.
  const std::vector<Ref<T>>& AllElements() const { return _allElements; }

  /// The first inactive item, or else a new one; active either way.
  T& GetItem() {
    const auto idle = std::ranges::find_if(_allElements, [](auto& item) { return !item->GetNode().IsActiveSelf(); });
    T& item = idle != _allElements.end() ? **idle : *_allElements.emplace_back(_makeItem(*_itemParent));
    if (item.GetNode().Parent() != _itemParent.Get()) item.GetNode().SetParent(*_itemParent);
    item.GetNode().SetActive(true);
    return item;
  }

  void ReleaseItem(T& item) {
    if (std::ranges::any_of(_allElements, [&](auto& element) { return element.Get() == &item; })) {
      item.GetNode().SetActive(false);
    } else {
      LogHelper::LogError("item not exist in pool");
    }
  }

  void ReleaseAll() {
    for (const Ref<T>& item : _allElements) item->GetNode().SetActive(false);
  }

 private:
  Template _makeItem;
  Ref<Node> _itemParent;
  std::vector<Ref<T>> _allElements;
};

}  // namespace zv
