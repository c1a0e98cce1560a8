#pragma once

#include <initializer_list>

#include "engine/values/keyed_list.h"

namespace zv {

/// A set that is walked and saved in insertion order.
template <class Key>
class OrderedSet : public KeyedList<Key, Key> {
 public:
  using KeyView = KeyedList<Key, Key>::KeyView;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<Key> keys) : OrderedSet(keys.begin(), keys.end()) {}
  template <class Iterator>
  OrderedSet(Iterator first, Iterator last) {
    for (; first != last; ++first) insert(*first);
  }

  /// Returns whether the key is new.
  bool insert(KeyView key) {
    if (this->contains(key)) return false;
    this->Append(Key(key));
    return true;
  }

  const std::vector<Key>& Items() const { return this->_items; }
};

}  // namespace zv
