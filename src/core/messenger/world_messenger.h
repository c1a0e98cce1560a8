#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/messenger/subscription.h"
#include "engine/base/ref.h"

namespace zv {

/// The one publish/subscribe hub. A message is any plain struct, and its type alone selects the receivers.
///
///     WorldMessenger::Pub(StartLevelMessage{.Level = 3});
///     WorldMessenger::Pub<HeartChangedMessage>();
///
///     WorldMessenger::Sub(this, &Hud::OnStartLevel);                // takes the message
///     WorldMessenger::Sub<HeartChangedMessage>(this, &Hud::Refresh);  // takes nothing
///     WorldMessenger::Sub<NewDayMessage>(this, [this] { Close(); }).AddTo(_subscriptions);
///     WorldMessenger::Sub<NewDayMessage>(&Tracker::OnNewDay);       // a static function, which needs no owner
///
/// Every handler has run when `Pub` returns: from the highest order to the lowest, and within one order as they
/// subscribed. One that throws ends the delivery and is logged. A subscription ends with its owner (a `Tracked`) or
/// by its handle. An order holds a callback only once: the same method of the same object, the same function, or the
/// same lambda of the same owner holding the same captures. A lambda whose captures cannot be compared byte for byte
/// (a text, a shared object, padding) counts as a new handler each time. A handler's result is dropped, so one that
/// returns a task runs on by itself, and such a handler must take its message by value.
///
/// A `Scope` type keeps a set of publishers and subscribers apart from all others of the same message.
class WorldMessenger {
 public:
  template <class Message, class Scope = void>
  static void Pub(Message message = {}) {
    Deliver(typeid(Topic<Message, Scope>), &message);
  }

  template <class Owner, class Class, class Result, class Argument>
  static Subscription Sub(Owner* owner, Result (Class::*method)(Argument), int order = 0) {
    return Sub<std::remove_cvref_t<Argument>, void, Owner, decltype(method)>(owner, method, order);
  }

  template <class Message, class Scope = void, class Owner, class Handler>
    requires std::is_class_v<Message> && std::is_class_v<Owner>
  static Subscription Sub(Owner* owner, Handler handler, int order = 0) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Add<Message, Scope>(LifeOf(*owner), IdentityOf(handler), order, std::bind_front(handler, owner));
    } else {
      std::string identity = LambdaIdentityOf(handler);
      return Add<Message, Scope>(LifeOf(*owner), std::move(identity), order, std::move(handler));
    }
  }

  template <class Message, class Scope = void, class Function>
    requires std::is_function_v<Function>
  static Subscription Sub(Function* function, int order = 0) {
    return Add<Message, Scope>(nullptr, IdentityOf(function), order, function);
  }

 private:
  template <class Message, class Scope>
  struct Topic {};
  using Receiver = std::function<void(const void*)>;

  template <class Pointer>
  static std::string IdentityOf(const Pointer& pointer) {
    return {reinterpret_cast<const char*>(&pointer), sizeof pointer};
  }

  /// The closure's type and its captures; empty where the captures have no unique bytes.
  template <class Handler>
  static std::string LambdaIdentityOf(const Handler& handler) {
    if constexpr (std::has_unique_object_representations_v<Handler>) {
      return std::string(typeid(Handler).name()) + '/' + IdentityOf(handler);
    } else {
      return {};
    }
  }

  template <class Message, class Scope, class Handler>
  static Subscription Add(LifeFlag owner, std::string identity, int order, Handler handler) {
    return Register(typeid(Topic<Message, Scope>), std::move(owner), std::move(identity), order,
                    [handler = std::move(handler)]([[maybe_unused]] const void* message) mutable {
                      if constexpr (std::is_invocable_v<Handler&, const Message&>) {
                        static_cast<void>(handler(*static_cast<const Message*>(message)));
                      } else {
                        static_cast<void>(handler());
                      }
                    });
  }

  static Subscription Register(std::type_index topic, LifeFlag owner, std::string identity, int order,
                               Receiver receiver);
  static void Deliver(std::type_index topic, const void* message);
};

}  // namespace zv
