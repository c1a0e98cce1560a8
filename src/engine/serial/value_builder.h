#pragma once

#include <optional>
#include <vector>

#include "engine/serial/value.h"

namespace zv {

/// Assembles a `Value` from a parser's events, and is where the limits on untrusted input are kept. Memory is taken
/// only for values that have really been read, never for a declared length.
class ValueBuilder {
 public:
  static constexpr size_t kMaxDepth = 64;
  static constexpr size_t kMaxValues = 4'000'000;

  /// Inside a map, keys and values alternate. Each throws `SerialError` at a limit, and else returns true, which is
  /// how an event handler tells its parser to go on.
  bool Add(Value value);
  bool Open(Value emptyArrayOrMap);
  bool Close();
  Value Take() { return std::move(_root); }

 private:
  struct OpenContainer {
    Value container;
    std::optional<Value> key;
  };

  std::vector<OpenContainer> _open;
  Value _root;
  size_t _count = 0;
};

}  // namespace zv
