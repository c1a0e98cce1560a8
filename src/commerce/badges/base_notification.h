#pragma once

#include <vector>

#include "commerce/badges/notification_type.h"

namespace zv {

/// One badge in the tree. It keeps no state, and asks the feature that owns it whether to show.
class BaseNotification {
 public:
  virtual ~BaseNotification() = default;

  virtual zv::NotificationType NotificationType() const = 0;
  virtual zv::NotificationType ParentNotificationType() const = 0;
  virtual std::vector<zv::NotificationType> ChildNotificationTypes() const = 0;
  virtual bool GetShowNotificationType() const = 0;

  /// Publishes the state of the whole tree that it is in, the root first.
  void PushNotification() const;
  /// Publishes its own state and then its children's, depth first.
  void ShowNotification() const;
  /// Whether any child shows.
  bool GetChildNotification() const;
  bool CheckCanShowNotification() const { return GetShowNotificationType(); }

  void SetParentNotification(const BaseNotification& parent) { ParentNotification = &parent; }
  void AddChildNotification(const BaseNotification& child) { ChildNotifications.push_back(&child); }

 private:
  /// Null for a root.
  const BaseNotification* ParentNotification = nullptr;
  std::vector<const BaseNotification*> ChildNotifications;
};

}  // namespace zv
