#pragma once

#include <utility>

namespace zv {

/// Runs a function on every way out of a scope.
template <class Function>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Function onExit) : _onExit(std::move(onExit)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _onExit(); }

 private:
  Function _onExit;
};

}  // namespace zv
