/*
 * Shows the player's identity card and statistics, and opens the profile editor from the portrait.
 * Build makes empty labels and an empty grid, which Initialize then fills from the profile,
 * account and campaign data. When the editor closes, the opener's action runs and the identity
 * card is read again, while the statistics stay as they were.
 */
#include "lobby/profile/modal_user_stats.h"

#include "campaign/level/campaign_data_repository.h"
#include "campaign/profile/premium_name_style.h"
#include "commerce/badges/notification_observer.h"
#include "engine/ui/grid_layout.h"
#include "lobby/profile/avatar_portrait.h"
#include "lobby/profile/modal_user_profile.h"
#include "lobby/profile/user_profile_data_repository.h"
#include "lobby/profile/user_profile_service.h"
#include "lobby/profile/user_stats_ui.h"
#include "playerdata/auth/auth_data_repository.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/kit/names.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {

void ModalUserStats::Build() {
  const auto dialog = kit::Dialog(GetNode(), Localized("profile_title"), 1250, Bind(this, &Modal::Close));
  BuildIdentity(
      kit::Card(dialog.content, "identity", kit::Tone::Blue).Anchor(anchor::kTop).At(0, -195).Sized(800, 380));
  kit::Label(dialog.content, "heading", Localized("profile_statistics"), kit::kHeading)
      .Anchor(anchor::kTop)
      .At(0, -450);

  _statistics = kit::Well(dialog.content, "statistics").Anchor(anchor::kBottom).At(0, 260).Sized(800, 516);
  _statistics->Add<GridLayout>(UserStatsUI::kSize, Vec2(14), 2).alignLastRow = true;
}

void ModalUserStats::BuildIdentity(Node& card) {
  // The whole 300 by 300 portrait is the button; the pencil on it is only a picture.
  const auto change = kit::BareButton(card, "change_avatar").At(-225, 10).Sized(300, 300);
  change->OnClick.Connect(this, &ModalUserStats::OpenEditor);
  Node& face = change.GetNode();
  _portrait = face.AddChild("portrait").Stretch().Add<AvatarPortrait>();
  Node& pencil = kit::Picture(face, "plate", "Kit/round_green").At(112, -108).Sized(104, 110).GetNode();
  kit::Picture(pencil, "icon", "Kit/icon_edit").At(0, 6).Sized(64, 64);
  // Watches the same notification type as the avatar button in the home sheet, so both badges
  // follow one source.
  face.Add<NotificationObserver>(NotificationType::UserProfile, kit::Badge(face, "badge").At(-34, -34).GetNode());

  // The middle of the text column. The name, 440 wide and centred at 164, runs from -56 to 384:
  // clear of the portrait, which ends at -75, and inside the card's edge at 400.
  constexpr float kColumn = 160;
  const Color outline = kit::OutlineOf(kit::Tone::Blue);
  _playerNameTxt = kit::Label(card, "name", {}, kit::NameStyle(kit::Outlined(62, kWhite, outline)))
                       .At(kColumn + 4, 112)
                       .Sized(440, 90);
  _playerNameStyle = _playerNameTxt->GetNode().Add<PremiumNameStyle>();

  Node& level = kit::Picture(card, "level_plate", "Kit/button_yellow").At(kColumn, 8).Sized(370, 108).GetNode();
  _levelTxt = kit::Label(level, "level", {}, kit::Outlined(52, kWhite, kit::OutlineOf(kit::Tone::Yellow)))
                  .Stretch(24, 6, 24, 20);
  kit::Label(card, "since", Localized("profile_registered"), kit::Plain(32, outline)).At(kColumn, -76).Sized(380, 46);
  _registerDateTxt = kit::Label(card, "date", {}, kit::Outlined(40, kWhite, outline)).At(kColumn, -120).Sized(380, 56);
}

Task<> ModalUserStats::Initialize(Action args) {
  // Kept as a member because the editor may be opened and closed several times while this modal is
  // up.
  _callback = std::move(args);
  LoadCommonData();
  LoadStatistics();
  return {};
}

// Only sets values on nodes that exist already, so it can be repeated after each edit.
void ModalUserStats::LoadCommonData() {
  const UserProfileService& profile = PlayerService::UserProfileService();
  const DateTime registered = PlayerDataContext::AuthData().RegisterTime();
  _levelTxt->SetText(Localized("profile_level", PlayerDataContext::CampaignData().CurrentLevel()));
  kit::ShowName(*_playerNameTxt, profile.GetPlayerName());
  _playerNameStyle->SetPremium(profile.IsPremiumFrame(profile.GetCurrentFrameId()));
  // The month gets no leading zero: March shows as 3 before the slash.
  _registerDateTxt->SetText(fmt::format("{0}/{1}", registered.Month(), registered.Year()));
  _portrait->ShowPlayer();
}

// Adds new cells at each call, so it belongs to Initialize alone and is not part of the reload
// after an edit.
void ModalUserStats::LoadStatistics() {
  const auto add = [this](UserStatType type, const std::string& name, int value) {
    // The name serves as the node's name and as the end of the picture's key: "streak" gives
    // "Profile/stat_streak".
    _statistics->AddChild(name).Add<UserStatsUI>(type, "Profile/stat_" + name).SetData(std::to_string(value));
  };
  const UserProfileDataRepository& data = PlayerDataContext::UserProfileData();
  add(UserStatType::FirstTryWin, "first_try", data.FirstTryWin());
  add(UserStatType::MaxWinStreak, "best_streak", data.MaxWinStreak());
  add(UserStatType::CurrentWinStreak, "streak", data.CurrentWinStreak());
  add(UserStatType::NumberFinishedBoatRace, "boat_race", data.NumberFinishedBoatRace());
}

void ModalUserStats::OpenEditor() {
  // The editor runs the bound method when it has exited, also after a tap on the backdrop.
  UIService::OpenModal<ModalType::modal_user_profile>(Bind(this, &ModalUserStats::OnEditorClosed),
                                                      {.closeWhenClickOnBackDrop = true});
}

// Comes after a cancelled edit too, and then simply shows the saved values again. The opener's
// action may be empty, hence the test; for the avatar button it reloads the portrait there.
void ModalUserStats::OnEditorClosed() {
  if (_callback) _callback();
  LoadCommonData();
}

}  // namespace zv
