/*
 * Keeps one ordered list of listeners per topic, shared by registration and delivery. Both reach
 * it through a lookup that first removes listeners that have ended, so unsubscribing only has to
 * clear a flag.
 */
#include "core/messenger/world_messenger.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace zv {
namespace {

struct Listener {
  /// Null for a static function.
  LifeFlag owner;
  /// Empty for a handler that equals no other.
  std::string identity;
  int order;
  std::function<void(const void*)> receiver;
  bool isSubscribed = true;

  bool IsListening() const { return isSubscribed && (!owner || *owner); }
};

/// In the order of delivery.
using Listeners = std::vector<std::shared_ptr<Listener>>;

Listeners& LiveListenersOf(std::type_index topic) {
  static const Owned<std::unordered_map<std::type_index, Listeners>> registry;
  Listeners& listeners = (*registry)[topic];
  std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
  return listeners;
}

}  // namespace

Subscription WorldMessenger::Register(std::type_index topic, LifeFlag owner, std::string identity, int order,
                                      Receiver receiver) {
  Listeners& listeners = LiveListenersOf(topic);
  const auto isSame = [&](const auto& other) {
    return other->order == order && other->owner == owner && other->identity == identity;
  };
  // The handle returned for a duplicate is empty, so unsubscribing through it does not end the
  // first subscription.
  if (!identity.empty() && std::ranges::any_of(listeners, isSame)) return {};

  const auto listener = std::make_shared<Listener>(std::move(owner), std::move(identity), order, std::move(receiver));
  // Inserts before the first lower order, which puts equals in order of subscription: with 5, 0
  // and 0 present, a 3 goes second and another 0 goes last.
  listeners.insert(std::ranges::find_if(listeners, [order](const auto& other) { return other->order < order; }),
                   listener);
  // Points at the flag but shares ownership of the whole listener, so the handle's weak pointer
  // expires with it.
  return Subscription(std::shared_ptr<bool>(listener, &listener->isSubscribed));
}

void WorldMessenger::Deliver(std::type_index topic, const void* message) {
  // A copy, because a handler may subscribe or publish.
  const Listeners listeners = LiveListenersOf(topic);
  Guarded([&] {
    for (const auto& listener : listeners) {
      // Asked again for each listener, because an earlier handler may have ended this one since
      // the copy.
      if (listener->IsListening()) listener->receiver(message);
    }
  });
}

}  // namespace zv
