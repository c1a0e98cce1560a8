/*
 * Shows one racer's row: portrait and name, the boat's track, and a trophy that stays hidden until
 * the run is over. Build makes the nodes; Initialize then fills them for a racer and must come
 * before PlayProgressAsync, which works from the stored racer info. Initialize also resets what
 * depends on the racer, so a row can be used again.
 */
#include "events/race/views/boat_race_racer_view.h"

#include "campaign/profile/avatar_frame_view.h"
#include "campaign/profile/player_profile.h"
#include "campaign/profile/premium_name_style.h"
#include "core/assets/asset_service.h"
#include "engine/tween/tweens.h"
#include "engine/values/text.h"
#include "events/race/views/boat_race_boat_view.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/kit/names.h"

namespace zv {
namespace {

constexpr float kTrophyFadeSeconds = 0.5f;
/// Far enough to leave any screen.
constexpr float kLaneEdgeWidth = 3600;
/// The plate starts at the racer's left edge and reaches right, under the boat's start, so that a name as long as the
/// one that a new player is given fits whole on one line.
constexpr Vec2 kNamePlate{330, 54};
// Half the plate is 165 and half the racer 102, so 63 brings their left edges together at -102. A
// change to either width has to change this too.
constexpr float kPlateX = 63;
constexpr float kPlateY = -74;
// Taken off on both sides, which leaves 318 of the 330 for the name; Initialize fits the name to
// that same width.
constexpr float kNameInset = 6;
constexpr float kNameSize = 34;

}  // namespace

void BoatRaceRacerView::Build() {
  Node& node = GetNode().SetSize(kSize);
  node.AddChild("edge")
      .Anchor(anchor::kBottom)
      .Sized(kLaneEdgeWidth, 44)
      .Add<Image>(Art(_look.laneEdge), ImageMode::Tiled);
  // Stretched, since the lanes' pitch grows on a tall screen and the strip must reach from row to row.
  const Sprite* finish = Art("Race/finish_strip");
  node.AddChild("finish").At(352, 0).SetSize(finish->size).Add<Image>(finish, ImageMode::Simple);
  // The track spans x from -108 to 228, so the boat's default overshoot of 0.35 ends at about 346,
  // close to the finish strip at 352.
  _boatView = node.AddChild("track").At(60, 0).Sized(336, kSize.y).Add<BoatRaceBoatView>(_look.rig);
  // Over the track, since the name's plate reaches under the boat's start.
  BuildIdentity();
  BuildTrophy();
}

void BoatRaceRacerView::BuildIdentity() {
  Node& racer = GetNode().AddChild("racer").At(-426, 2).Sized(204, 220);
  _playerFrame = kit::Picture(racer, "highlight", "Race/player_plate").Stretch().GetNode();
  _avatar = kit::Picture(racer, "avatar", nullptr).At(0, 24).Sized(128, 128);
  _avatarFrame = racer.AddChild("frame").At(0, 24).Sized(152, 152).Add<AvatarFrameView>();
  Node& plate =
      kit::Picture(racer, "plate", "Race/name_plate").At(kPlateX, kPlateY).Sized(kNamePlate.x, kNamePlate.y).GetNode();
  _name = kit::Label(plate, "name", {}, kit::NameStyle(kit::Plain(kNameSize, kWhite)))
              .Stretch(kNameInset, 4, kNameInset, 4);
  _nameStyle = _name->GetNode().Add<PremiumNameStyle>();

  _playerArrow = kit::Picture(racer, "arrow", "Race/player_arrow").At(96, 6).Sized(48, 54).GetNode();
  // Started here and not in Initialize, so that reusing a row does not pile up tweens. The arrow
  // swings between its place and 10 units to the right.
  tween::AnchoredMoveX(*_playerArrow, 10, 0.5f)
      .Relative()
      .Eased(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void BoatRaceRacerView::BuildTrophy() {
  const auto button = kit::BareButton(GetNode(), "trophy").At(458, 0).Sized(160, 200);
  _rank = button.GetNode();
  kit::Picture(*_rank, "stand", _look.trophyStand).At(0, -60).Sized(156, 84);
  _rankIcon = kit::Picture(*_rank, "icon", nullptr).At(0, 8).Sized(148, 152);
  const Ref<Node> previewPivot = _rank->AddChild("pivot").At(0, 80);
  // The rank and the handler are read at the click, so this one connection serves whichever racer
  // the row holds by then.
  button->OnClick.Connect(this, [this, previewPivot] {
    if (_onRankClicked) _onRankClicked(_racerInfo.Rank, *previewPivot);
  });
}

void BoatRaceRacerView::Initialize(int index, RacerInfo racerInfo, RankHandler onRankClicked) {
  // Handed back through `onFinished`, to tell the list which lane's mark to show.
  _index = index;
  // The parameter is moved from here, so the code below must read `_racerInfo`.
  _racerInfo = std::move(racerInfo);
  _onRankClicked = std::move(onRankClicked);

  const IPlayerProfile& profile = PlayerProfile();
  kit::FitName(*_name, _racerInfo.RacerName, kNamePlate.x - 2 * kNameInset);
  _nameStyle->SetPremium(profile.IsPremiumFrame(_racerInfo.FrameId));
  _avatar->SetSprite(profile.GetAvatarSprite(_racerInfo.AvatarId));
  _avatarFrame->SetFrame(_racerInfo.FrameId, false);
  _playerFrame->SetActive(_racerInfo.IsPlayer);
  _playerArrow->SetActive(_racerInfo.IsPlayer);
  _rank->SetActive(false);
  _boatView->Initialize(_racerInfo.IsPlayer, _racerInfo.FromProgress, _racerInfo.LevelRequire);
}

Routine BoatRaceRacerView::PlayProgressAsync(std::function<void(int, int)> onFinished) {
  co_await _boatView->PlayAsync(_racerInfo.FromProgress, _racerInfo.ToProgress, _racerInfo.LevelRequire,
                                [this, onFinished = std::move(onFinished)] {
                                  if (onFinished) onFinished(_index, _racerInfo.Rank);
                                });
  // Runs for racers still on their way as well, since the boat's callback comes only at the
  // finish; IsRewarded decides who gets a trophy.
  ShowRank();
}

void BoatRaceRacerView::ShowRank() {
  if (!_racerInfo.IsRewarded()) return;
  _rankIcon->SetSprite(AssetService::LoadBoatRaceTrophy(_racerInfo.Rank));
  _rank->SetActive(true);
  // The fade starts from 0 because an earlier run leaves the icon opaque. The stand under it does
  // not fade.
  tween::Fade(*_rankIcon, 1, kTrophyFadeSeconds).From(0.0f);
}

}  // namespace zv
