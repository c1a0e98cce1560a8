/*
 * Draws the play button for the current level and hangs two ornaments on it that show what a win
 * pays. Build makes the parts in the look of the default difficulty, and SetData then fills in the
 * level, difficulty, colors and multiplier. The ornaments have their own timing: the owner hides
 * them with HideDecor and drops them in with PlayDecorAnim, which relies on the values from
 * SetData. While the component is enabled, Halloween messages also refresh the duster ornament.
 */
#include "lobby/home/play_button.h"

#include <array>

#include "campaign/level/campaign_service.h"
#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "lobby/home/play_button_hanging_decor.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_messages.h"
#include "seasonal/halloween/halloween_service.h"
#include "ui/kit/kit.h"
#include "ui/kit/press_feedback.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

// Indexed by the underlying value of DifficultyType, so the order must follow that enum. SetData
// reads it with `at`, which throws for a value above 2.
constexpr std::array kDifficultyTones{kit::Tone::Green, kit::Tone::Red, kit::Tone::Purple};

// The path joins the part and the difficulty, so a new difficulty needs its own face, label and
// tag pictures.
const Sprite* ArtOf(std::string_view part, DifficultyType difficulty) {
  return Art(fmt::format("Lobby/play_{}_{}", part, difficulty));
}

}  // namespace

void PlayButton::Build() {
  const Sprite* face = ArtOf("face", _difficultyType);
  // The node is sized once, from the face of the default difficulty; SetData later swaps the
  // sprite but leaves this size alone.
  Node& node = GetNode().SetSize(face->size);
  auto& button = node.Add<Button>();
  kit::MakeResponsive(button);
  // Connected once and looked up at each press, so SetData can replace `_onClick` freely. Until it
  // is set, a press does nothing.
  button.OnClick.Connect(this, [this] {
    if (_onClick) _onClick();
  });
  _backgroundImg = kit::Picture(node, "plate", face);
  _backgroundImg->SetRaycastTarget(true);
  _levelTxt = kit::Label(node, "level", {}).At(0, 2).Sized(440, 140);
  _difficultyBgImg = kit::Picture(node, "difficulty_plate", ArtOf("label", _difficultyType)).At(0, 122);
  _difficultyTxt = kit::Label(_difficultyBgImg->GetNode(), "difficulty", {}).At(0, -4).Sized(230, 60);
  BuildDecor();
}

void PlayButton::BuildDecor() {
  // A pivot just below the plate's top edge. The plate hangs from that point, and turning the
  // pendant swings it about there.
  constexpr Vec2 kHook{0.5f, 0.94f};
  _multiplierTag = GetNode().AddChild("multiplier_tag").At(326, 74).Add<PlayButtonHangingDecor>();
  Node& tag = _multiplierTag->Pendant();
  _multiplierTagImg = kit::Picture(tag, "plate", ArtOf("tag", _difficultyType)).SetPivot(kHook);
  kit::Picture(tag, "coin", "Currency_Atlas/coin").At(0, -106).Sized(68, 68);
  _multiplierTxt = kit::Label(tag, "multiplier", {}, kit::Outlined(58)).At(0, -164).Sized(110, 72);

  _halloweenDuster = GetNode().AddChild("halloween_duster").At(-326, 74).Add<PlayButtonHangingDecor>();
  Node& duster = _halloweenDuster->Pendant();
  kit::Picture(duster, "plate", "Lobby/play_tag_duster").SetPivot(kHook);
  kit::Picture(duster, "icon", AssetService::LoadSpecialIconSprite(ResourceType::halloween_duster))
      .At(0, -134)
      .Sized(124, 124);
}

void PlayButton::OnEnable() {
  _subscriptions = {WorldMessenger::Sub<StartHalloweenEventMessage>(this, &PlayButton::RefreshHalloweenDuster),
                    WorldMessenger::Sub<EndHalloweenEventMessage>(this, &PlayButton::RefreshHalloweenDuster),
                    WorldMessenger::Sub<HalloweenInProgressChangedMessage>(this, &PlayButton::RefreshHalloweenDuster)};
}

// Stopping the animations does not hide the ornaments: one that was showing stays visible, hanging
// still.
void PlayButton::OnDisable() {
  PubSubExtension::UnsubscribeAll(_subscriptions);
  _multiplierTag->StopAnim();
  _halloweenDuster->StopAnim();
}

void PlayButton::SetData(Action onClick) {
  const CampaignService& campaign = PlayerService::CampaignService();
  _onClick = std::move(onClick);
  _difficultyType = campaign.GetCurrentLevelDifficulty();
  // Needs the difficulty read on the line before, since the multiplier depends on it.
  _multiplier = campaign.GetWinRewardMultiplier(_difficultyType, ResourceType::money);

  const Color outline = kit::OutlineOf(kDifficultyTones.at(std::to_underlying(_difficultyType)));
  _levelTxt->SetStyle(kit::Outlined(108, kWhite, outline));
  _levelTxt->SetText(Localized("lobby_level", campaign.CurrentLevelIndex()));
  _difficultyTxt->SetStyle(kit::Outlined(42, kWhite, outline));
  _difficultyTxt->SetText(GetDifficultyText(_difficultyType));
  _backgroundImg->SetSprite(ArtOf("face", _difficultyType));
  _difficultyBgImg->SetSprite(ArtOf("label", _difficultyType));
  // The label pictures may differ in size, so the plate is fitted to the new sprite.
  _difficultyBgImg->SetNativeSize();
  // A tag that will not show keeps what it showed last.
  if (_multiplier < 2) return;
  _multiplierTagImg->SetSprite(ArtOf("tag", _difficultyType));
  _multiplierTxt->SetText(fmt::format("x{0}", _multiplier));
}

void PlayButton::HideDecor() {
  _multiplierTag->Hide();
  _halloweenDuster->Hide();
}

void PlayButton::PlayDecorAnim() {
  // A multiplier of 1 adds nothing to a win, so its tag stays hidden; from 2 on it drops in.
  if (_multiplier > 1) _multiplierTag->Show();
  RefreshHalloweenDuster();
}

void PlayButton::RefreshHalloweenDuster() {
  const bool earnsDusters = PlayerService::HalloweenService().GetDusterReward(_difficultyType) > 0;
  // Nothing happens when the ornament is already in the right state, so a repeated message does
  // not restart its drop. The answer depends on the level's difficulty as well as on the event.
  if (earnsDusters == _halloweenDuster->IsShown()) return;
  earnsDusters ? _halloweenDuster->Show() : _halloweenDuster->Hide();
}

std::string PlayButton::GetDifficultyText(DifficultyType difficulty) {
  switch (difficulty) {
    case DifficultyType::normal:
      return Localized("lobby_difficulty_normal");
    case DifficultyType::hard:
      return Localized("lobby_difficulty_hard");
    case DifficultyType::extreme:
      return Localized("lobby_difficulty_extreme");
  }
  // Reached only by a value outside the three named difficulties, which gives an empty text.
  return {};
}

}  // namespace zv
