/*
 * Draws the balloon rise invitation and ties it to the running season. Build lays out the scene,
 * then OnInitialize takes the countdown and the close button's state from the event service,
 * records the showing and listens for the season's end. The other two overrides tell the base
 * class whether the event is open and which screen is its main one.
 */
#include "events/balloon_rise/modal_balloon_rise_banner.h"

#include "core/messenger/world_messenger.h"
#include "events/balloon_rise/balloon_anim_controller.h"
#include "events/balloon_rise/balloon_rise_messages.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/balloon_rise/modal_balloon_rise_main.h"
#include "events/race/views/race_look.h"
#include "playerdata/services/player_service.h"
#include "ui/localization/localize_service.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

// The scale sits on the parent node, so the offsets and sizes below are unscaled: at 0.48 the
// 480-wide rays come out about 230 wide.
void AddTreasureIsland(Node& picture, Vec2 position, float scale, std::string_view chest) {
  Node& island = picture.AddChild("island").SetAnchoredPosition(position).SetLocalScale(scale);
  kit::SunRays(island, "rays", kWhite).At(0, 110).Sized(480, 480);
  kit::Picture(island, "rock", "BalloonRise/island").At(0, -60);
  kit::Picture(island, "chest", chest).At(0, 110);
}

}  // namespace

void ModalBalloonRiseBanner::Build() {
  Node& picture = BuildBanner(Localized("balloon_rise_title"), Localized("balloon_rise_invite"), kit::Tone::Blue);
  AddSky(picture, 5);
  kit::Picture(picture, "ground", "BalloonRise/ground").At(-60, -370).GetNode().SetLocalScale(0.55f);
  AddTreasureIsland(picture, {-265, -70}, 0.48f, "ChestDisplay_Atlas/chest_3");
  AddTreasureIsland(picture, {250, 170}, 0.6f, "ChestDisplay_Atlas/chest_5");
  picture.AddChild("balloon").At(-30, -275).SetLocalScale(1.04f).Add<BalloonAnimController>().PlayMove(false);
}

bool ModalBalloonRiseBanner::IsOpenEvent() const { return PlayerService::BalloonRiseService().IsOpenEvent(); }

ModalKey<> ModalBalloonRiseBanner::MainModalType() const { return kViewKey<ModalType::modal_balloon_rise_main>; }

void ModalBalloonRiseBanner::OnInitialize() {
  BalloonRiseService& event = PlayerService::BalloonRiseService();
  timeRemainUI->SetData([&event] { return event.GetTimeRemaining(); });
  // Read before the showing is recorded below; the other way round, the very first invitation
  // could already count as seen.
  closeButton->SetActive(event.CanCloseBanner());
  event.SetBannerEverShown();
  event.TrackEventPopup();
  WorldMessenger::Sub<EndBalloonRiseEventMessage>(this, &ModalEventBanner::ForceClose);
}

}  // namespace zv
