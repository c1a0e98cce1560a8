#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zv {

/// One of the named layers that things are drawn in. A later layer covers an earlier one, whatever their orders.
class SortingLayer {
 public:
  static constexpr std::string_view kDefault = "Default";

  /// Names the process's layers, from back to front. The list must hold `kDefault`.
  static void Define(std::initializer_list<std::string_view> names);

  /// The layer that covers all others.
  static SortingLayer Front();

  SortingLayer() = default;
  /// A name that was never defined logs an error and gives the default layer.
  explicit SortingLayer(std::string_view name);

  const std::string& Name() const;
  /// 0 for the default layer, negative behind it.
  int Rank() const { return _rank; }

 private:
  int _rank = 0;
};

}  // namespace zv
