#pragma once

#include <algorithm>
#include <vector>

#include "engine/serial/serializer.h"

namespace zv {

/// An `OrderedMap` whose stored form is two parallel lists, "keys" and "values". Reading stops at the end of the
/// shorter one, and a repeated key keeps its first value. A table that is never stored needs only the plain map.
template <class Key, class Mapped>
class SerializableDictionary : public OrderedMap<Key, Mapped> {
 public:
  using OrderedMap<Key, Mapped>::OrderedMap;
};

template <class Key, class Mapped>
struct Serializer<SerializableDictionary<Key, Mapped>> {
  struct Lists {
    std::vector<Key> keys;
    std::vector<Mapped> values;
    static constexpr auto Fields =
        std::tuple{Field{"keys", &Lists::keys}.Cloud(), Field{"values", &Lists::values}.Cloud()};
  };

  static Value Write(const SerializableDictionary<Key, Mapped>& dictionary, SerialForm form) {
    return ToValue(Lists{dictionary.Keys(), dictionary.Values()}, form);
  }

  static void Read(const Value& value, SerializableDictionary<Key, Mapped>& dictionary, SerialForm form) {
    const auto [keys, values] = FromValue<Lists>(value, form);
    dictionary.clear();
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) dictionary.TryAdd(keys[i], values[i]);
  }
};

}  // namespace zv
