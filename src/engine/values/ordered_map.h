#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "engine/values/keyed_list.h"

namespace zv {

/// A map that is walked and saved in insertion order. Adding or erasing invalidates references into it.
template <class Key, class Mapped>
class OrderedMap : public KeyedList<Key, std::pair<Key, Mapped>> {
  using Base = KeyedList<Key, std::pair<Key, Mapped>>;
  using Base::_items;
  using Base::PositionOf;

 public:
  using mapped_type = Mapped;
  using KeyView = Base::KeyView;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<Key, Mapped>> entries) {
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  using Base::begin;
  using Base::end;
  /// Values may be changed during a walk, keys may not.
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }

  /// The value under `key`, or null.
  const Mapped* Find(KeyView key) const {
    const size_t position = PositionOf(key);
    return position < _items.size() ? &_items[position].second : nullptr;
  }
  Mapped* Find(KeyView key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

  Mapped ValueOr(KeyView key, const Mapped& fallback = {}) const {
    const Mapped* value = Find(key);
    return value ? *value : fallback;
  }

  /// Throws `std::out_of_range` for a missing key.
  const Mapped& at(KeyView key) const {
    const Mapped* value = Find(key);
    if (!value) throw std::out_of_range("The key is not in the map");
    return *value;
  }
  Mapped& at(KeyView key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }

  Mapped& operator[](KeyView key) {
    if (Mapped* value = Find(key)) return *value;
    this->Append({Key(key), Mapped{}});
    return _items.back().second;
  }

  /// A key that is already there keeps its place.
  void insert_or_assign(KeyView key, Mapped value) {
    if (Mapped* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      this->Append({Key(key), std::move(value)});
    }
  }

  /// Adds the entry unless the key is there; returns whether it did.
  bool TryAdd(KeyView key, Mapped value) {
    if (this->contains(key)) return false;
    this->Append({Key(key), std::move(value)});
    return true;
  }

  /// A copy, and so safe to walk while the map changes.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(_items.size());
    for (const auto& entry : _items) keys.push_back(entry.first);
    return keys;
  }

  /// A copy, and so safe to walk while the map changes.
  std::vector<Mapped> Values() const {
    std::vector<Mapped> values;
    values.reserve(_items.size());
    for (const auto& entry : _items) values.push_back(entry.second);
    return values;
  }
};

}  // namespace zv
