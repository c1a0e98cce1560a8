#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation/view.h"

namespace zv {

/// Base of the four containers. A container sits on a node under a canvas, is found by that node's name, and loads its
/// views from the asset store by key. A key that cannot be loaded, or an exception from a view's `Initialize`, fails
/// the task that opened it and leaves the container as it was.
class ViewContainer : public Component {
 public:
  /// The container of that name and kind, or null.
  template <class T>
  static T* Find(std::string_view name) {
    return dynamic_cast<T*>(FindAny(name));
  }
  /// The same, for a container that must exist: throws otherwise.
  template <class T>
  static T& Named(std::string_view name) {
    T* container = Find<T>(name);
    if (!container) throw std::invalid_argument("no view container named '" + std::string(name) + "'");
    return *container;
  }

  /// A view is being initialised, or is entering or leaving.
  bool IsInTransition() const { return _transitions > 0; }
  int Count() const { return static_cast<int>(Views().size()); }
  /// Oldest first.
  std::vector<View*> Views() const;
  /// The oldest view loaded by `key`, or null.
  View* FindView(std::string_view key) const;
  bool Contains(const View& view) const;

  /// Makes the transitions of the views that bring none of their own.
  std::function<std::shared_ptr<ViewTransition>(bool entering)> defaultTransition = MakeFadeTransition;

 protected:
  /// Counts as a transition for as long as it lives.
  class Busy {
   public:
    explicit Busy(ViewContainer& container) : _container(container) { ++_container._transitions; }
    Busy(const Busy&) = delete;
    ~Busy() { --_container._transitions; }

   private:
    ViewContainer& _container;
  };

  void OnCreate() override;
  /// Makes the view, unseen, and awaits its `Initialize`. `Kind` is the class that it has to be of.
  template <class Kind>
  Task<Ref<Kind>> Load(std::string key, ViewStart start);
  /// Each calls the view's `Will` hook and plays its transition; `onStep` gets the progress, from 0 to 1. Within a view
  /// that is still being initialised, which nobody sees, the transition ends at once.
  static Task<> Enter(Ref<View> view, Ref<View> partner, bool animate, std::function<void(float)> onStep = {});
  static Task<> Exit(Ref<View> view, Ref<View> partner, bool animate, std::function<void(float)> onStep = {});
  static void AnnounceEntered(Ref<View> view);
  static void AnnounceExited(Ref<View> view);
  /// Takes the view out of the container, announces it and destroys it.
  void Dismiss(const Ref<View>& view);
  Wait UntilIdle();
  View* Newest() const;

 private:
  static ViewContainer* FindAny(std::string_view name);
  static Task<> Play(Ref<View> view, std::shared_ptr<ViewTransition> transition, Ref<View> partner, bool animate,
                     std::function<void(float)> onStep);

  std::vector<Ref<View>> _views;
  int _transitions = 0;
};

/// A stack of screens, of which the top one shows. A push or pop during a transition waits its turn.
class ScreenContainer final : public ViewContainer {
 public:
  Task<Ref<Screen>> Push(std::string key, bool animate, ViewStart start = {});
  /// Does nothing on an empty stack.
  Task<> Pop(bool animate);
  Screen* Current() const;
};

struct ModalOptions {
  bool animate = true;
  /// Scales the backdrop's own translucency.
  std::optional<float> backdropAlpha;
  std::optional<bool> closeOnBackdrop;
};

/// A stack of modals. A push or pop during a transition waits its turn.
class ModalContainer final : public ViewContainer {
 public:
  /// Ends when the modal has entered, before any close that was asked for meanwhile begins.
  Task<Ref<Modal>> Push(std::string key, ModalOptions options = {}, ViewStart start = {});
  /// Closes the modal that is on top now, if there is one.
  Task<> Pop(bool animate);
  /// Closes `modal` and those above it. Ends when it has gone, whoever closed it.
  Task<> Close(Ref<Modal> modal, bool animate);
  Modal* Top() const;

 private:
  Node& MakeBackdrop(const ModalOptions& options);
  Task<> RemoveTop(bool animate);
};

/// Free-standing views, at most one of each key.
class ActivityContainer final : public ViewContainer {
 public:
  /// An activity that is already there is given back as it is.
  Task<Ref<Activity>> Show(std::string key, bool animate, ViewStart start = {});
  /// Lets it finish entering first. Does nothing when there is none.
  Task<> Hide(std::string key, bool animate);

 private:
  Wait UntilSettled(const std::string& key);

  /// The keys that are entering or leaving.
  std::vector<std::string> _moving;
};

/// Pages that stand side by side in the order of their registration, of which one shows.
class SheetContainer final : public ViewContainer {
 public:
  /// Makes and initialises a sheet, and leaves it inactive.
  Task<Ref<Sheet>> Register(std::string key, ViewStart start = {});
  /// Waits its turn during a transition. Does nothing for the sheet that shows; throws for an unregistered key.
  Task<> Show(std::string key, bool animate);
  Sheet* Current() const { return _current.Get(); }

 private:
  Ref<Sheet> _current;
};

}  // namespace zv
