/*
 * Builds the first scene as a row of sibling nodes with one component each: the interface and its
 * overlays, then notifications, attribution and start-up.
 */
#include "app/lobby_scene.h"

#include "analytics/attribution/apps_flyer_listener.h"
#include "app/boot/app_bootstrap.h"
#include "commerce/notifications/mobile_notification_manager.h"
#include "engine/scene/node.h"
#include "ui/localization/localize_service.h"
#include "ui/overlay/loading_screen.h"
#include "ui/overlay/transition_ui.h"
#include "ui/service/ui_controller.h"

namespace zv {

void BuildLobbyScene(Node& scene) {
  // Start-up may show modals long before the services are initialised.
  LocalizeService::FirstInitLanguage();

  scene.AddChild("UI").Add<UIController>();
  scene.AddChild("TransitionUI").Add<TransitionUI>();
  scene.AddChild("LoadingScreen").Add<LoadingScreen>();
  scene.AddChild("MobileNotificationManager").Add<MobileNotificationManager>();

  // The bootstrap takes the listener by reference, so the listener has to be created before it.
  auto& attributionListener = scene.AddChild("AppsFlyerListener").Add<AppsFlyerListener>();
  scene.AddChild("AppBootstrap").Add<AppBootstrap>(attributionListener);
}

}  // namespace zv
