#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace zv {

/// A vector whose stored form tells nil from empty. It starts null, and a null list reads as an empty one, so only
/// the serialiser has to care.
template <class T>
class NullableList : public std::vector<T> {
 public:
  NullableList() = default;
  NullableList(std::vector<T> elements) : std::vector<T>(std::move(elements)), _assigned(true) {}
  NullableList(std::initializer_list<T> elements) : std::vector<T>(elements), _assigned(true) {}

  static NullableList Empty() { return std::vector<T>(); }

  bool IsNull() const { return !_assigned && this->empty(); }

  bool operator==(const NullableList& other) const {
    return IsNull() == other.IsNull() && std::ranges::equal(*this, other);
  }

 private:
  bool _assigned = false;
};

}  // namespace zv
