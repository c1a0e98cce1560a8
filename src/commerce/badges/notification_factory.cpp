#include "commerce/badges/notification_factory.h"

#include "campaign/profile/player_profile.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

/// Lit while the player has an avatar or a frame that they have not seen.
class UserProfileNotification final : public BaseNotification {
  zv::NotificationType NotificationType() const override { return zv::NotificationType::UserProfile; }
  zv::NotificationType ParentNotificationType() const override { return zv::NotificationType::None; }
  std::vector<zv::NotificationType> ChildNotificationTypes() const override { return {}; }
  bool GetShowNotificationType() const override { return PlayerProfile().GetNotification(); }
};

}  // namespace

std::unique_ptr<BaseNotification> NotificationFactory::GetNotification(NotificationType type) {
  if (type == NotificationType::UserProfile) return std::make_unique<UserProfileNotification>();
  return nullptr;
}

}  // namespace zv
