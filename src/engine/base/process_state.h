#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zv {

/// The owner of everything that the game keeps for the length of a run: services, registries, caches, and every static
/// that changes. The program, the driver, the benchmark and each test make one and end it; ending it destroys what it
/// holds, newest first, so the next one starts as a new process would. There is one at a time.
///
///     ProcessState state;            // first in main, before the platform and the engine
///     static const Owned<int> s_count{3};  // 3 in each new owner
class ProcessState {
 public:
  /// Fails with a clear message while another one lives.
  ProcessState();
  ProcessState(const ProcessState&) = delete;
  ProcessState& operator=(const ProcessState&) = delete;
  ~ProcessState();

  static bool Exists() { return s_current != nullptr; }
  /// Fails with a clear message when there is none.
  static ProcessState& Get() {
    if (!s_current) [[unlikely]]
      Missing();
    return *s_current;
  }
  /// This owner's one `T`, value-initialised on first use.
  template <class T>
  static T& Of();

 private:
  template <class T>
  friend class Owned;

  [[noreturn]] static void Missing();
  static int NextSlot();
  void* Find(int slot) const {
    return static_cast<std::size_t>(slot) < _values.size() ? _values[static_cast<std::size_t>(slot)].get() : nullptr;
  }
  void* Keep(int slot, std::shared_ptr<void> value);

  static inline ProcessState* s_current = nullptr;
  /// By slot.
  std::vector<std::shared_ptr<void>> _values;
  /// The slots in the order in which their values were made.
  std::vector<int> _made;
};

/// A static whose value lives in the current `ProcessState`: every owner starts it afresh, at its first use, from the
/// same initial value. Use it as the value itself; members go through `->`.
template <class T>
class Owned {
 public:
  Owned() : _make([] { return new T(); }) {}
  explicit Owned(T initial)
    requires std::copy_constructible<T>
      : _make([initial = std::move(initial)] { return new T(initial); }) {}
  /// For a value that each owner works out afresh, at its first use.
  template <class Make>
    requires(std::is_invocable_r_v<T, Make> && !std::is_convertible_v<Make, T>)
  explicit Owned(Make make) : _make([make = std::move(make)] { return new T(make()); }) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  T& operator*() const {
    ProcessState& state = ProcessState::Get();
    if (void* value = state.Find(_slot)) [[likely]]
      return *static_cast<T*>(value);
    return *static_cast<T*>(state.Keep(_slot, std::shared_ptr<T>(_make())));
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }  // NOLINT(google-explicit-constructor): it stands for the value

  // The static itself never changes, so these are const: they change its value in the current owner.
  T& operator=(T value) const { return **this = std::move(value); }
  template <class U>
  T& operator+=(const U& value) const {
    return **this += value;
  }
  template <class U>
  T& operator-=(const U& value) const {
    return **this -= value;
  }
  T& operator++() const { return ++**this; }
  T& operator--() const { return --**this; }
  template <class... Args>
    requires std::invocable<T&, Args...>
  decltype(auto) operator()(Args&&... args) const {
    return (**this)(std::forward<Args>(args)...);
  }
  /// For values such as callbacks, which test true only explicitly.
  explicit operator bool() const
    requires(!std::is_convertible_v<T&, bool> && std::is_constructible_v<bool, T&>)
  {
    return static_cast<bool>(**this);
  }

 private:
  const int _slot = ProcessState::NextSlot();
  const std::function<T*()> _make;
};

template <class T>
T& ProcessState::Of() {
  static const Owned<T> value;
  return *value;
}

}  // namespace zv
