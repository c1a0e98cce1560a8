#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace zv {

/// Thrown on the use of something that has been destroyed, or that was never there.
class DestroyedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Reads true until the object that it came from is destroyed, and may outlive that object.
using LifeFlag = std::shared_ptr<const bool>;

/// Base of whatever a `Ref` can point to and a callback can belong to: nodes, components, and any plain class that
/// others observe. Its life ends with its destructor, or earlier with `EndLife`.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { EndLife(); }

  bool IsDestroyed() const { return !*_alive; }
  LifeFlag Life() const { return _alive; }

 protected:
  void EndLife() { *_alive = false; }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// What a `Ref` can point to: a `Tracked`, or an interface (a polymorphic class) that a `Tracked` implements.
template <class T>
concept Trackable = std::derived_from<std::remove_cv_t<T>, Tracked> || std::is_polymorphic_v<T>;

/// The life of `object`, which is a `Tracked` or an interface that a `Tracked` implements.
template <class T>
LifeFlag LifeOf(const T& object) {
  if constexpr (std::derived_from<T, Tracked>) {
    return object.Life();
  } else {
    return dynamic_cast<const Tracked&>(object).Life();
  }
}

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// A weak handle: it tests false once its object is destroyed, and throws when used then. It is the way to keep any
/// node or component that one does not own; a plain pointer or reference is good only until the end of the frame.
/// `T` may be incomplete where the handle is only stored, copied or tested; the constructors that take an object need
/// it to be `Trackable`. From a reference the handle is made implicitly, from a pointer only explicitly, so that a
/// pointer of unknown life never turns into a handle unseen.
template <class T>
  requires std::is_class_v<T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*> && Trackable<T>
  explicit Ref(U* object) : _object(object), _alive(object ? LifeOf(*_object) : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*> && Trackable<T>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _object(other.Get()), _alive(other._alive) {}

  explicit operator bool() const { return _alive && *_alive; }
  /// True when it was never set, as opposed to set to something since destroyed.
  bool IsNull() const { return !_alive; }
  /// The object, or null.
  T* Get() const { return *this ? _object : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowDeadRef(!IsNull());
    return *_object;
  }
  /// The object as another type, or null.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Handles are equal when they were set to the same object, destroyed or not.
  bool operator==(const Ref& other) const { return _alive == other._alive; }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  template <class U>
    requires std::is_class_v<U>
  friend class Ref;

  T* _object = nullptr;
  LifeFlag _alive;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
  requires std::is_class_v<T>
Ref(T&) -> Ref<T>;

}  // namespace zv
