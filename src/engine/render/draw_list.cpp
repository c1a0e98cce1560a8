/*
 * Walks the active nodes, files what they draw under groups, then flattens the groups into one
 * list from back to front. `Visit` fills `_found` and the groups' entries, and `Flatten` follows
 * those entries from the whole picture down, so the walk must be finished first. Entries refer to
 * drawables and groups by index, which stays good while the vectors grow.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr std::size_t kWholePicture = 0;

}  // namespace

const std::vector<DrawItem>& DrawList::Collect(const Node& root) {
  _found.clear();
  _ordered.clear();
  // `OpenGroup` reuses groups without emptying them, so those beyond the last count must be
  // cleared too.
  for (Group& group : _groups) group.entries.clear();
  if (_groups.empty()) _groups.emplace_back();
  _groupCount = 1;
  if (root.IsActiveInHierarchy()) Visit(root, {}, kWholePicture);
  Flatten(kWholePicture);
  return _ordered;
}

void DrawList::Visit(const Node& node, const DrawState& outer, std::size_t group) {
  DrawState state = outer;
  const std::size_t firstDrawable = _found.size();
  for (const auto& component : node.Components()) {
    auto* element = component->IsActiveAndEnabled() ? dynamic_cast<DrawElement*>(component.get()) : nullptr;
    if (!element) continue;
    switch (element->DrawRole()) {
      case DrawElement::Role::Modifier:
        element->Modify(state);
        break;
      case DrawElement::Role::Drawable:
        _found.push_back({static_cast<Drawable*>(element), {}});
        break;
      case DrawElement::Role::Group:
        group = OpenGroup(static_cast<SortedElement&>(*element), group, true);
        break;
      case DrawElement::Role::Canvas:
        // A canvas leaves any group around it for the whole picture, but keeps the state its
        // ancestors imposed.
        group = OpenGroup(static_cast<SortedElement&>(*element), kWholePicture, false);
        break;
    }
  }
  // A node's groups and modifiers hold for its own drawables, whichever was added first.
  for (std::size_t i = firstDrawable; i < _found.size(); ++i) {
    _found[i].state = state;
    Enter(*_found[i].drawable, group, false, i);
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    // The ancestors are known to be active here, so the child's own flag is enough.
    if (const Node& child = node.Child(i); child.IsActiveSelf()) Visit(child, state, group);
  }
}

std::size_t DrawList::OpenGroup(const SortedElement& element, std::size_t parent, bool sorted) {
  if (_groupCount == _groups.size()) _groups.emplace_back();
  _groups[_groupCount].sorted = sorted;
  Enter(element, parent, true, _groupCount);
  return _groupCount++;
}

void DrawList::Enter(const SortedElement& element, std::size_t group, bool isGroup, std::size_t index) {
  const float z = element.GetNode().Position().z;
  // A NaN would compare as equal to everything and break the ordering that the sort relies on.
  _groups[group].entries.push_back(
      {element.Layer().Rank(), element.SortingOrder(), std::isnan(z) ? 0 : z, isGroup, index});
}

void DrawList::Flatten(std::size_t group) {
  const auto isBehind = [](const Entry& a, const Entry& b) {
    // The z values are swapped because larger is farther: at equal layer and order, z 5 comes
    // before z 1.
    return std::tie(a.layer, a.order, b.z) < std::tie(b.layer, b.order, a.z);
  };
  auto& [entries, sorted] = _groups[group];
  // Stable, so that ties stay in tree order.
  if (sorted && !std::ranges::is_sorted(entries, isBehind)) std::ranges::stable_sort(entries, isBehind);
  for (const Entry& entry : entries) {
    if (entry.isGroup) {
      Flatten(entry.index);
    } else {
      _ordered.push_back(_found[entry.index]);
    }
  }
}

}  // namespace zv
