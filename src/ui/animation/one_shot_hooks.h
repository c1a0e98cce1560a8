#pragma once

#include <list>

#include "ui/animation/ui_animation.h"

namespace zv {

/// Callbacks on animations that run once at most, and never after `Clear`.
class OneShotHooks {
 public:
  void HookStart(IUIAnimation& target, Action callback) { Add(target.OnStart, std::move(callback)); }
  void HookComplete(IUIAnimation& target, Action callback) { Add(target.OnComplete, std::move(callback)); }
  void Clear() { _active.clear(); }

 private:
  void Add(Signal<>& event, Action callback);

  /// Each owns one connection, which ends with it.
  std::list<Tracked> _active;
};

}  // namespace zv
