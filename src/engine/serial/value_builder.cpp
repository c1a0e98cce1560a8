/*
 * Builds the tree on a stack: Open pushes an empty container, Add puts a value into the innermost
 * one, and Close pops that and adds it to its parent, or makes it the root.
 */
#include "engine/serial/value_builder.h"

namespace zv {

bool ValueBuilder::Add(Value value) {
  if (++_count > kMaxValues) throw SerialError(fmt::format("the data holds more than {} values", kMaxValues));
  if (_open.empty()) {
    _root = std::move(value);
    return true;
  }
  auto& [container, key] = _open.back();
  if (container.IsArray()) {
    container.Add(std::move(value));
  } else if (!key) {
    key = std::move(value);
  } else {
    container.AsMap().push_back({std::move(*key), std::move(value)});
    key.reset();
  }
  return true;
}

bool ValueBuilder::Open(Value emptyArrayOrMap) {
  if (_open.size() == kMaxDepth) throw SerialError(fmt::format("the data is nested more than {} deep", kMaxDepth));
  _open.push_back({std::move(emptyArrayOrMap)});
  return true;
}

// Needs an open container. It counts towards kMaxValues here, not in Open.
bool ValueBuilder::Close() {
  Value finished = std::move(_open.back().container);
  _open.pop_back();
  return Add(std::move(finished));
}

}  // namespace zv
