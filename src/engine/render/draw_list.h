#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace zv {

struct DrawItem {
  /// Good until the end of the frame.
  Drawable* drawable;
  DrawState state;
};

/// Works out what is drawn, and in which order. It needs no graphics context.
class DrawList {
 public:
  /// Every active and enabled drawable under `root`, back to front, the transparent and the clipped ones too.
  const std::vector<DrawItem>& Collect(const Node& root);

 private:
  /// A drawable, or a group or canvas with all that is in it.
  struct Entry {
    int layer;
    int order;
    float z;
    bool isGroup;
    std::size_t index;
  };
  struct Group {
    std::vector<Entry> entries;
    bool sorted = true;
  };

  void Visit(const Node& node, const DrawState& outer, std::size_t group);
  std::size_t OpenGroup(const SortedElement& element, std::size_t parent, bool sorted);
  void Enter(const SortedElement& element, std::size_t group, bool isGroup, std::size_t index);
  void Flatten(std::size_t group);

  /// Those beyond the count only keep their memory for the next frame.
  std::vector<Group> _groups;
  std::size_t _groupCount = 0;
  std::vector<DrawItem> _found;
  std::vector<DrawItem> _ordered;
};

}  // namespace zv
