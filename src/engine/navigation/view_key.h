#pragma once

#include <concepts>
#include <type_traits>

#include "engine/assets/template.h"
#include "engine/navigation/view.h"
#include "engine/values/enum.h"

// Binds each key of a view, a value of one of the program's enumerations, to the class that it loads, so that an
// opening names a key that has a view and hands it the arguments that its class declares. Next to the class:
//
//     template <>
//     struct ViewBinding<ModalType::modal_gift> : Binds<ModalGift> {};
//
// The one registration of the key's template (`RegisterView`) comes from the same binding, so the two cannot disagree.
namespace zv {

/// Empty for a key without a view.
template <auto Key>
struct ViewBinding {};

template <std::derived_from<View> V>
struct Binds {
  using View = V;
};

/// The same for a key that is opened from below its view's folder, where the class is only declared: its kind and its
/// arguments are named here, and registration checks them against the class.
template <class V, std::derived_from<View> K, class A = void>
struct Declares {
  using View = V;
  using Kind = K;
  using Args = A;
};

template <auto Key>
concept BoundKey = requires { typename ViewBinding<Key>::View; };

template <auto Key>
  requires BoundKey<Key>
using BoundView = typename ViewBinding<Key>::View;

namespace detail {

template <class Binding>
struct BindingTraits {
  using Args = typename Binding::View::Args;
  template <class Kind>
  static constexpr bool kIs = std::derived_from<typename Binding::View, Kind>;
};

template <class Binding>
  requires requires { typename Binding::Kind; }
struct BindingTraits<Binding> {
  using Args = typename Binding::Args;
  template <class Kind>
  static constexpr bool kIs = std::derived_from<typename Binding::Kind, Kind>;
};

}  // namespace detail

/// What the view of `Key` is opened with; `void` for nothing.
template <auto Key>
  requires BoundKey<Key>
using ArgsOf = typename detail::BindingTraits<ViewBinding<Key>>::Args;

/// The view of `Key` is a `Kind`: a `Modal`, a `Screen`, an `Activity` or a `Sheet`.
template <auto Key, class Kind>
concept BoundTo = BoundKey<Key> && detail::BindingTraits<ViewBinding<Key>>::template kIs<Kind>;

/// A key whose view the compiler knows to take `Args`, even when the key is chosen at run time among several.
template <class Enum, class Args = void>
class ViewKey {
 public:
  template <Enum Key>
    requires BoundKey<Key> && std::same_as<ArgsOf<Key>, Args>
  static constexpr ViewKey Of() {
    return ViewKey(Key);
  }

  constexpr Enum Value() const { return _value; }
  constexpr bool operator==(const ViewKey&) const = default;

 private:
  constexpr explicit ViewKey(Enum value) : _value(value) {}

  Enum _value;
};

/// The typed key of a bound key.
template <auto Key>
  requires BoundKey<Key>
inline constexpr ViewKey<decltype(Key), ArgsOf<Key>> kViewKey = ViewKey<decltype(Key), ArgsOf<Key>>::template Of<Key>();

/// Puts the template of `Key` into the asset store under the key's name: its bound view, constructed from `args`.
template <auto Key, class... Args>
void RegisterView(Args... args) {
  static_assert(BoundKey<Key>, "this key has no view: bind it with a ViewBinding next to the view's class");
  using V = BoundView<Key>;
  static_assert(std::derived_from<V, View>, "a key is bound to a view");
  static_assert(std::same_as<typename V::Args, ArgsOf<Key>>, "the binding names other arguments than the view takes");
  if constexpr (requires { typename ViewBinding<Key>::Kind; }) {
    static_assert(std::derived_from<V, typename ViewBinding<Key>::Kind>, "the binding names another kind of view");
  }
  AddTemplate<V>(NameOf(Key), std::move(args)...);
}

}  // namespace zv
