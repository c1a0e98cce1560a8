/*
 * Dresses the shared join banner in the win streak's scenery and supplies what differs for this
 * event: whether it is open, which popup it leads to, and when its countdown ends. The scenery
 * goes into the picture node that BuildBanner returns, so that call comes first.
 */
#include "seasonal/win_streak/modal_win_streak_banner.h"

#include "core/messenger/world_messenger.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/modal_win_streak.h"
#include "seasonal/win_streak/win_streak_messages.h"
#include "seasonal/win_streak/win_streak_scenery.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/localization/localize_service.h"
#include "ui/service/view_types.h"

namespace zv {

void ModalWinStreakBanner::Build() {
  Node& picture = BuildBanner(Localized("win_streak_title"), Localized("win_streak_invite"), kit::Tone::Purple);
  AddRoyalHall(picture);
  kit::Picture(picture, "floor", "WinStreak/floor").Anchor(anchor::kBottom).At(0, 60);
  AddPodium(picture).At(0, -320);
  kit::Picture(picture, "bunting", "WinStreak/bunting").Anchor(anchor::kTop).At(0, -70);
  kit::Picture(picture, "coins", "Currency_Atlas/coin_pile_3").At(-290, -310).Sized(180, 180);
  kit::Picture(picture, "chest", "ChestDisplay_Atlas/chest_4").At(290, -310).Sized(170, 170);
}

bool ModalWinStreakBanner::IsOpenEvent() const { return PlayerService::WinStreakService().IsOpenEvent(); }

ModalKey<> ModalWinStreakBanner::MainModalType() const { return kViewKey<ModalType::modal_win_streak>; }

void ModalWinStreakBanner::OnInitialize() {
  // The countdown gets no callback for its end here; the message below is what closes the banner.
  timeRemainUI->SetData(PlayerService::WinStreakService().GetTimeEndEvent());
  WorldMessenger::Sub<EndWinStreakEventMessage>(this, &ModalEventBanner::ForceClose);
}

}  // namespace zv
