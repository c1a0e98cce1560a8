/*
 * Registers the gift code modal and gives `FirebaseService` its two upward calls.
 */
#include "analytics/firebase_updater.h"
#include "app/catalog/catalog.h"
#include "commerce/gift_code/modal_gift_code.h"
#include "engine/assets/template.h"
#include "playerdata/cloud/firebase_service.h"
#include "ui/modals/modal_force_update.h"
#include "ui/service/ui_service.h"
#include "ui/service/view_types.h"

namespace zv {

void RegisterPlayerData() {
  RegisterView<ModalType::modal_gift_code>();
  // Through these hooks the service creates the analytics queue and opens the update modal, on the
  // preview layer, without including analytics or UI.
  FirebaseService::SetHooks(
      {.createAnalyticsQueue = &FirebaseUpdater::CreateInstance, .openForceUpdate = [](const ForceUpdateData& update) {
         UIService::OpenModal<ModalType::modal_force_update>(update, {.modalLayer = ContainerKey::kModalPreview});
       }});
}

}  // namespace zv
