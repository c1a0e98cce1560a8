#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace zv {

/// What `OrderedMap` and `OrderedSet` share: items with distinct keys, in the order in which they were added. As in a
/// vector, adding or erasing invalidates references to items. A key needs only `==`; long lists of keys that also have
/// a `std::hash` are indexed.
template <class Key, class Item>
class KeyedList {
 public:
  using key_type = Key;
  using value_type = Item;
  using const_iterator = std::vector<Item>::const_iterator;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }
  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  bool contains(KeyView key) const { return PositionOf(key) < size(); }

  void clear() {
    _items.clear();
    _positionsByHash.clear();
  }

  /// Returns whether the key was there.
  bool erase(KeyView key) {
    const size_t position = PositionOf(key);
    if (position == size()) return false;
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(position));
    Reindex();
    return true;
  }

  /// Returns how many items went.
  size_t EraseIf(auto matches) {
    const size_t erased = std::erase_if(_items, matches);
    Reindex();
    return erased;
  }

  bool operator==(const KeyedList& other) const { return _items == other._items; }

 protected:
  /// `size()` for a key that is not there.
  size_t PositionOf(KeyView key) const {
    if (_positionsByHash.empty()) {
      size_t position = 0;
      while (position < size() && !(KeyOf(_items[position]) == key)) ++position;
      return position;
    }
    for (auto [match, last] = _positionsByHash.equal_range(HashOf(key)); match != last; ++match) {
      if (KeyOf(_items[match->second]) == key) return match->second;
    }
    return size();
  }

  void Append(Item item) {
    _items.push_back(std::move(item));
    IndexNewItems();
  }

  std::vector<Item> _items;

 private:
  using Hash = std::hash<std::remove_cvref_t<KeyView>>;
  static constexpr size_t kLongestUnindexed = 24;

  // Only ever given the list's own items.
  static const Key& KeyOf(const Item& item) {
    if constexpr (std::is_same_v<Key, Item>) {
      return item;  // NOLINT(bugprone-return-const-ref-from-parameter)
    } else {
      return item.first;
    }
  }

  static size_t HashOf([[maybe_unused]] KeyView key) {
    if constexpr (std::is_default_constructible_v<Hash>) return Hash{}(key);
    return 0;
  }

  void IndexNewItems() {
    if (!std::is_default_constructible_v<Hash> || size() <= kLongestUnindexed) return;
    for (size_t i = _positionsByHash.size(); i < size(); ++i) _positionsByHash.emplace(HashOf(KeyOf(_items[i])), i);
  }

  void Reindex() {
    _positionsByHash.clear();
    IndexNewItems();
  }

  std::unordered_multimap<size_t, size_t> _positionsByHash;
};

}  // namespace zv
