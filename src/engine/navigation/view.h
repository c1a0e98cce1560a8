#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/navigation/view_transition.h"
#include "engine/scene/node.h"

namespace zv {

class View;

/// The part of a view that takes arguments as it opens: one value of `Args`, or nothing for `void`. A view declares it
/// through `ViewOf` (`class ModalGift final : public ModalOf<ModalGiftData>`), and a view without it takes nothing.
class ViewInputBase {
 public:
  virtual ~ViewInputBase() = default;
};

template <class Args>
class ViewInput : public ViewInputBase {
 protected:
  friend class ViewStart;
  /// Awaited while the view is still unseen; the opening fails when it throws.
  virtual Task<> Initialize(Args args) = 0;
};

template <>
class ViewInput<void> : public ViewInputBase {
 protected:
  friend class ViewStart;
  virtual Task<> Initialize() = 0;
};

/// How a container starts the view that it has just made: with the arguments of the type that the view declares. One
/// made from arguments of another type, or none for a view that takes some, fails the opening. Typed openings (see
/// `ViewKey`) make sure of that at compile time, so this test at run time only catches a key loaded by name.
class ViewStart {
 public:
  /// For a view that takes nothing.
  ViewStart() = default;
  template <class Args>
    requires(!std::is_void_v<Args>)
  static ViewStart With(Args args) {
    ViewStart start;
    start._start = [args = std::move(args)](View& view) mutable -> Task<> {
      auto* input = dynamic_cast<ViewInput<Args>*>(AsInput(view));
      if (!input) Refuse(view);
      return input->Initialize(std::move(args));
    };
    return start;
  }

  Task<> operator()(View& view) const;

 private:
  static ViewInputBase* AsInput(View& view);
  [[noreturn]] static void Refuse(const View& view);

  std::function<Task<>(View&)> _start;
};

/// A screen, sheet, modal or activity: the root component of a template that a container shows. Its node fills the
/// container and is named by its key. It makes its nodes in `Build`, and then goes through:
///
///     Initialize, WillEnter, (enter transition), DidEnter ... WillExit, (exit transition), DidExit, destruction
///
/// It is active but unseen during `Initialize`, and takes no input during a transition.
class View : public Component {
 public:
  /// What it is opened with; `ViewOf` says otherwise.
  using Args = void;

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

/// A view of kind `Kind` that is opened with one value of `A` and overrides `Task<> Initialize(A args)`, or
/// `Task<> Initialize()` for `void`.
template <std::derived_from<View> Kind, class A = void>
class ViewOf : public Kind, public ViewInput<A> {
 public:
  using Args = A;
};

template <class A = void>
using ScreenOf = ViewOf<Screen, A>;
template <class A = void>
using SheetOf = ViewOf<Sheet, A>;
template <class A = void>
using ActivityOf = ViewOf<Activity, A>;
template <class A = void>
using ModalOf = ViewOf<Modal, A>;

}  // namespace zv
