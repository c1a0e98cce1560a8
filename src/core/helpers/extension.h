#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace zv {

/// Small operations on nodes, components and lists.
class Extension {
 public:
  /// These four do nothing for a node or a component that is destroyed or was never set.
  static void Show(const Ref<Node>& node) { SetActive(node.Get(), true); }
  static void Hide(const Ref<Node>& node) { SetActive(node.Get(), false); }
  static void Show(const Ref<Component>& component) { SetActive(component ? &component->GetNode() : nullptr, true); }
  static void Hide(const Ref<Component>& component) { SetActive(component ? &component->GetNode() : nullptr, false); }

  /// The delayed calls are routines of `owner`: they never come when it is inactive, or is disabled meanwhile.
  static RoutineHandle StartDelayMethod(Component& owner, float seconds, Action callback);
  static RoutineHandle StartDelayMethodRealTime(Component& owner, float seconds, Action callback);
  /// After that many ends of a frame.
  static RoutineHandle StartDelayMethodByFrame(Component& owner, int frames, Action callback);

  static void ChangeAnchorX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }
  static void ChangeAnchorY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }
  static void ChangeSizeX(Node& node, float x) { node.SetSizeDelta({x, node.SizeDelta().y}); }
  static void ChangeSizeY(Node& node, float y) { node.SetSizeDelta({node.SizeDelta().x, y}); }

  /// Moves an element so that it ends up at `newIndex`. Throws `std::out_of_range` for a bad index.
  template <class T>
  static void Move(std::vector<T>& list, std::size_t oldIndex, std::size_t newIndex) {
    if (std::max(oldIndex, newIndex) >= list.size()) throw std::out_of_range("The index is outside the list");
    T element = std::move(list[oldIndex]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(element));
  }

 private:
  static void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
  }
};

}  // namespace zv
