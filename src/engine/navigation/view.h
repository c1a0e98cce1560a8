#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/navigation/view_transition.h"
#include "engine/scene/node.h"

namespace zv {

/// What the opener hands to a view: usually one argument record, sometimes a callback (`Action`).
class ViewArgs {
 public:
  ViewArgs() = default;
  template <class First, class... Rest>
    requires(!std::same_as<First, ViewArgs>)
  ViewArgs(First first, Rest... rest) {
    _values.reserve(1 + sizeof...(rest));
    Append(std::move(first));
    (Append(std::move(rest)), ...);
  }

  int Count() const { return static_cast<int>(_values.size()); }
  /// The argument at `index` when it is exactly a `T`, else null.
  template <class T>
  const T* Find(int index = 0) const {
    return index >= 0 && index < Count() ? std::any_cast<T>(&_values[index]) : nullptr;
  }
  /// The same, with a fallback.
  template <class T>
  T Get(int index = 0, T fallback = {}) const {
    const T* value = Find<T>(index);
    return value ? *value : std::move(fallback);
  }

 private:
  /// A lambda is kept as an `Action` and a literal as a `std::string`, which is what a view can ask for.
  template <class T>
  void Append(T value) {
    if constexpr (std::is_invocable_v<T&>) {
      _values.emplace_back(Action(std::move(value)));
    } else if constexpr (std::same_as<T, const char*>) {
      _values.emplace_back(std::string(value));
    } else {
      _values.emplace_back(std::move(value));
    }
  }

  std::vector<std::any> _values;
};

/// A screen, sheet, modal or activity: the root component of a template that a container shows. Its node fills the
/// container and is named by its key. It makes its nodes in `Build`, and then goes through:
///
///     Initialize, WillEnter, (enter transition), DidEnter ... WillExit, (exit transition), DidExit, destruction
///
/// It is active but unseen during `Initialize`, and takes no input during a transition.
class View : public Component {
 public:
  /// The key that it was loaded by.
  const std::string& Key() const { return GetNode().Name(); }
  void SetEnterTransition(std::shared_ptr<ViewTransition> transition) { _enter = std::move(transition); }
  void SetExitTransition(std::shared_ptr<ViewTransition> transition) { _exit = std::move(transition); }
  bool IsInitializing() const { return _initializing; }

  Signal<> OnEntered;
  /// Its exit transition is about to start.
  Signal<> OnClosing;
  /// It has left its container, which is no longer in transition. It is destroyed right after, unless it is a sheet.
  Signal<> OnClosed;

 protected:
  virtual Task<> Initialize(ViewArgs /*args*/) { return {}; }
  virtual void WillEnter() {}
  virtual void DidEnter() {}
  virtual void WillExit() {}
  virtual void DidExit() {}

 private:
  friend class ViewContainer;

  /// Null until the view, or else its container, has chosen.
  std::shared_ptr<ViewTransition> _enter;
  std::shared_ptr<ViewTransition> _exit;
  bool _initializing = false;
};

/// A full-screen page in a `ScreenContainer`.
class Screen : public View {};

/// One of the side-by-side pages of a `SheetContainer`. It is made once, and enters and exits many times.
class Sheet : public View {};

/// A view in an `ActivityContainer`, which comes and goes independently of its neighbours.
class Activity : public View {};

/// A view in a `ModalContainer`, over a backdrop that dims and blocks what lies below. Made fresh for each opening.
class Modal : public View {
 public:
  /// Closes this modal, and any above it, as soon as its container is free. Closing again does nothing more.
  /// Asked during `Initialize`, which the container is waiting for, the task ends at once and the close follows.
  Task<> CloseAsync(bool animate = true);
  void Close() { CloseAsync().Forget(); }
};

}  // namespace zv
