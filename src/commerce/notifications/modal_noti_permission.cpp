/*
 * Shows the game's own explanation and, on consent, closes and has MobileNotificationService ask
 * the system. Closing it any other way leaves the system's question unasked.
 */
#include "commerce/notifications/modal_noti_permission.h"

#include "analytics/firebase_tracker.h"
#include "commerce/notifications/mobile_notification_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/notice_dialog.h"

namespace zv {
namespace {

std::string TextOf(std::string_view key) { return LocalizeService::GetLocalizedString(TableName::Notification, key); }

}  // namespace

void ModalNotiPermission::Build() {
  const auto notice = NoticeDialog(GetNode(), TextOf("permission_title"), Art("Kit/icon_bell"),
                                   TextOf("permission_description"), Bind(this, &Modal::Close));
  // Relies on NoticeDialog naming its image node "picture"; the result is used without a test.
  notice.well.Find("picture")->Get<Image>()->SetColor(kit::kSun);
  kit::TextButton(notice.buttons, "allow", TextOf("permission_allow"))
      ->OnClick.Connect(this, &ModalNotiPermission::OnClickYes);
}

void ModalNotiPermission::OnClickYes() {
  // Only the first click counts, so a double tap neither logs nor asks twice.
  if (std::exchange(_isYesClicked, true)) return;
  FirebaseTracker::LogPopupInteract("", "push_prime", "allow");
  // Closed before the request, so the system's dialog does not open over this one.
  Close();
  PlayerService::MobileNotificationService().RequestPermissionFromPopup();
}

}  // namespace zv
