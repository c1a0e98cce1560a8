/*
 * Owns the badge nodes in one map and links them by plain pointers, which stay valid until the
 * next `Initialize`. Until that has run, pushes do nothing and each badge reads as not shown.
 */
#include "commerce/badges/notification_service.h"

#include <map>

#include "commerce/badges/notification_factory.h"
#include "engine/base/process_state.h"

namespace zv {
namespace {

const Owned<std::map<NotificationType, std::unique_ptr<BaseNotification>>> notifications;

const BaseNotification* Find(NotificationType type) {
  const auto found = notifications->find(type);
  return found == notifications->end() ? nullptr : found->second.get();
}

}  // namespace

void NotificationService::Initialize() {
  notifications->clear();
  for (const NotificationType type : EnumValues<NotificationType>()) {
    if (auto node = NotificationFactory::GetNotification(type)) notifications->emplace(type, std::move(node));
  }
  // Linking needs a second pass, because a node may name one that is created after it.
  for (const auto& [type, node] : *notifications) {
    // A child type without a node makes `at` throw, while a missing parent just leaves the node a
    // root.
    for (const NotificationType child : node->ChildNotificationTypes())
      node->AddChildNotification(*notifications->at(child));
    if (const BaseNotification* parent = Find(node->ParentNotificationType())) node->SetParentNotification(*parent);
  }
}

void NotificationService::PushNotification(NotificationType type) {
  if (const BaseNotification* node = Find(type)) node->PushNotification();
}

bool NotificationService::GetShowNotification(NotificationType type) {
  const BaseNotification* node = Find(type);
  return node && node->GetShowNotificationType();
}

}  // namespace zv
