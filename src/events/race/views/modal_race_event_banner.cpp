/*
 * Builds the banner that leads into a race stage, fills it from the race's service and starts the
 * stage when the player goes on. BuildBanner creates the views that OnInitialize writes to, so it
 * has to run first. What the stage itself shows is handed to ShowStageInfo, which each race
 * supplies. LeaveForMain lets the service's answer decide whether the search for opponents is
 * played.
 */
#include "events/race/views/modal_race_event_banner.h"

#include "campaign/resources/show_item_rewards.h"
#include "campaign/tutorial/hand_tutorial_ui.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/ui/clip_mask.h"
#include "events/race/race_event_service.h"
#include "events/race/views/modal_race_finding.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

// The move is relative and runs back and forth without end, so a whole cycle takes twice
// `seconds`.
void Sway(Node& node, Vec2 offset, float seconds) {
  tween::AnchoredMove(node, offset, seconds).Relative().Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
}

/// Three racers who never stop overtaking each other, the player's in front.
void AddRacers(Node& picture, const RaceLook& look) {
  struct Spot {
    int lane;
    Vec2 position;
    float scale;
    float surgeSeconds;
  };
  // The unequal surge times keep the three out of step, with cycles of 3.4, 4.6 and 4 seconds. The
  // player's lane 0 comes last, so it is added over the other two.
  constexpr Spot kSpots[]{{1, {-260, 40}, 0.75f, 1.7f}, {3, {220, 50}, 0.65f, 2.3f}, {0, {-20, -170}, 1.35f, 2}};
  for (const Spot& spot : kSpots) {
    Node& racer = picture.AddChild("racer").SetAnchoredPosition(spot.position).SetLocalScale(spot.scale);
    Rig& rig = racer.Add<Rig>(look.rig, CrewOfLane(spot.lane));
    rig.Loop("run");
    // A longer surge also slows the clip: 1.7 seconds gives a rate of about 0.59, 2.3 seconds
    // about 0.43.
    rig.SetTimeScale(1 / spot.surgeSeconds);
    Sway(racer, {60, 0}, spot.surgeSeconds);
  }
}

}  // namespace

void ModalRaceEventBanner::BuildBanner(std::string title, kit::Tone tone, const RaceLook& look,
                                       void (*paint)(Node& picture)) {
  Node& content = kit::Dialog(GetNode(), std::move(title), 1520, Bind(this, &Modal::Close), tone).content;

  Node& window = content.AddChild("window").Anchor(anchor::kTop).At(0, -360).Sized(810, 740);
  Node& picture = window.AddChild("picture").Stretch(14);
  picture.Add<ClipMask>();
  paint(picture);
  AddRacers(picture, look);
  kit::Picture(window, "frame", "Race/window").Stretch();
  _timeRemainUI = window.AddChild("timer").Anchor(anchor::kBottom).At(0, 10).Add<TimeRemainUI>();

  infoPlate = kit::Picture(content, "info", "Race/holder").Anchor(anchor::kBottom).At(0, 368).Sized(810, 310).GetNode();
  rewardRoot = infoPlate->AddChild("prize").Stretch();
  kit::Picture(*rewardRoot, "trophy", "BoatRace_Atlas/trophy_1").At(-296, 8);
  rewardView = kit::Row(*rewardRoot, "rewards", 4).At(84, 6).Add<ShowItemRewards>(146);

  actionButton = kit::TextButton(content, "action", Localized("event_start")).Anchor(anchor::kBottom).At(0, 96);
  actionButton->OnClick.Connect(this, &ModalRaceEventBanner::EnterAsync);
  _handTutorial = content.AddChild("hand").Anchor(anchor::kBottom).At(200, 80).Add<HandTutorialUI>();
  _handTutorial->ShowPointerHand(TutorialHandDirection::right_up, _handTutorial->GetNode().Position());
}

bool ModalRaceEventBanner::IsOpenEvent() const { return EventService().IsOpenEvent(); }

void ModalRaceEventBanner::OnInitialize() {
  RaceEventService& race = EventService();
  _handTutorial->GetNode().SetActive(race.CanShowTutorial());
  _timeRemainUI->SetData([&race] { return race.GetTimeRemaining(); });
  ShowStageInfo(race.GetBannerInfo());
}

Task<> ModalRaceEventBanner::LeaveForMain() {
  RaceEventService& race = EventService();
  // The answer is kept in a local and the service in a reference, because nothing after the close
  // may rely on the banner. A stage without new bots skips the search.
  const bool hasNewBots = race.StartOrAdvanceStage();
  co_await CloseAsync();
  if (hasNewBots) co_await ModalRaceFinding::ShowAsync(race.RacerCount());
}

}  // namespace zv
