#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace zv {

using Action = std::function<void()>;

/// Makes a callback that falls silent once `owner` is destroyed. `handler` is a method of the owner or any callable;
/// its result is dropped, so one that returns a task runs on by itself.
///
///     OpenConfirm(Bind(this, &ModalSetting::Quit));
///     OpenConfirm(Bind(this, [this] { Close(); }));
template <class Owner, class Handler>
auto Bind(Owner* owner, Handler handler) {
  return [owner, alive = LifeOf(*owner), handler = std::move(handler)]<class... Args>(Args&&... args) mutable {
    if (!*alive) return;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      static_cast<void>((owner->*handler)(std::forward<Args>(args)...));
    } else {
      static_cast<void>(owner);
      static_cast<void>(handler(std::forward<Args>(args)...));
    }
  };
}

/// An event with any number of listeners, called in the order in which they connected. A listener belongs to an owner
/// and ends with it. A listener may connect, disconnect, emit or destroy anything, this signal included: one that
/// connects during an emission hears the next one, and one that disconnects is not called again.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  template <class Owner, class Handler>
  void Connect(Owner* owner, Handler handler) {
    Add(LifeOf(*owner), Bind(owner, std::move(handler)));
  }
  /// For a listener that stays as long as the signal: one that captures nothing which could die first.
  void Connect(std::function<void(Args...)> handler) { Add(nullptr, std::move(handler)); }

  template <class Owner>
  void Disconnect(const Owner* owner) {
    Remove([alive = LifeOf(*owner)](const Slot& slot) { return slot.owner == alive; });
  }
  void Clear() {
    Remove([](const Slot&) { return true; });
  }

  void Emit(Args... args) const {
    // Most signals have one listener, and some fire in every frame: those go without a copy of the list.
    if (_slots.size() == 1) {
      const auto only = _slots.front();
      only->handler(args...);
      return;
    }
    const auto slots = _slots;
    for (const auto& slot : slots) {
      if (slot->connected) slot->handler(args...);
    }
  }

 private:
  struct Slot {
    LifeFlag owner;
    std::function<void(Args...)> handler;
    bool connected = true;
  };

  void Add(LifeFlag owner, std::function<void(Args...)> handler) {
    Remove([](const Slot& slot) { return slot.owner && !*slot.owner; });
    if (handler) _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler)}));
  }
  template <class Predicate>
  void Remove(Predicate matches) {
    std::erase_if(_slots, [&](const auto& slot) { return !(slot->connected = !matches(*slot)); });
  }

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace zv
