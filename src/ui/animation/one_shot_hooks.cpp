/*
 * Ties each callback to a list entry whose removal, at the first emit or in `Clear`, disconnects
 * it.
 */
#include "ui/animation/one_shot_hooks.h"

namespace zv {

void OneShotHooks::Add(Signal<>& event, Action callback) {
  if (!callback) return;
  const auto hook = _active.emplace(_active.end());
  event.Connect(&*hook, [this, hook, callback = std::move(callback)] {
    _active.erase(hook);
    callback();
  });
}

}  // namespace zv
