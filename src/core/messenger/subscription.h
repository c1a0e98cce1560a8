#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace zv {

class Subscription;
/// The subscriptions that one owner ends together.
using SubscriptionList = std::vector<Subscription>;

/// The handle of one subscription. Dropping it leaves the subscription running.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> isSubscribed) : _isSubscribed(std::move(isSubscribed)) {}

  /// Takes effect at once, also in a delivery that is running. Does nothing the second time.
  void Unsubscribe() const {
    if (const auto isSubscribed = _isSubscribed.lock()) *isSubscribed = false;
  }
  void AddTo(SubscriptionList& list) const { list.push_back(*this); }

 private:
  std::weak_ptr<bool> _isSubscribed;
};

/// For owners that stop listening before they are destroyed: when they close, are disabled or go back to a pool.
class PubSubExtension {
 public:
  static void UnsubscribeAll(SubscriptionList& list) {
    for (const Subscription& subscription : list) subscription.Unsubscribe();
    list.clear();
  }
};

}  // namespace zv
