/*
 * Builds the settings dialog with its four switches and, for use during a level, a button that
 * leaves for the lobby. BuildDialog is the part that a subclass can reuse with its own content,
 * and Build adds the button to it. Leaving goes through OnClickReturnHome, which asks for
 * confirmation only if the player has acted, and then through QuitLevel, which charges the heart.
 */
#include "lobby/settings/modal_setting_gameplay.h"

#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_service.h"
#include "commerce/ads/ads_service.h"
#include "lobby/settings/setting_toggle_ui.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/modals/modal_confirm.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/developer_views.h"
#include "ui/service/ui_service.h"
#include "ui/settings/setting_service.h"

namespace zv {
namespace {

// One row of the dialog. `name` serves as the toggle's node name and as the end of its "settings_"
// text key, and the two member pointers read and write the setting.
struct Switch {
  const char* name;
  const char* art;
  bool (SettingService::*isOn)() const;
  void (SettingService::*set)(bool);
};

constexpr Switch kSwitches[] = {
    {"sound", "Kit/icon_sound", &SettingService::IsSoundOn, &SettingService::SetSound},
    {"music", "Kit/icon_music", &SettingService::IsMusicOn, &SettingService::SetMusic},
    {"vibration", "Kit/icon_vibration", &SettingService::IsVibrationOn, &SettingService::SetVibration},
    {"notification", "Kit/icon_bell", &SettingService::IsNotificationOn, &SettingService::SetNotification}};

// Four rows of 136 take 544 of the 600. A fifth would need 680, so this height has to grow with
// the table.
constexpr Vec2 kSwitchesSize{790, 600};
constexpr float kDialogFrameHeight = 220;

void AddSwitch(Node& column, const Switch& setting) {
  Node& row = column.AddChild(fmt::format("{}_row", setting.name)).Sized(710, 136);
  kit::Picture(row, "icon", setting.art).Anchor(anchor::kLeft).At(50, 0).Sized(100, 100);
  kit::Label(row, "label", "", kit::Aligned(kit::kHeading, TextAlign::Left))
      .Stretch(120, 30, 225, 30)
      .GetNode()
      .Add<LocalizedText>(TableName::General, fmt::format("settings_{}", setting.name));

  auto& toggle = row.AddChild(setting.name).Anchor(anchor::kRight).At(-95, 0).Add<SettingToggleUI>();
  // The state is set before the handler is attached, so building a row doesn't write the setting
  // back.
  toggle.UpdateToggleState((PlayerService::SettingService().*setting.isOn)(), false);
  // Copies the member pointer and looks the service up at each change, so it holds no reference to
  // the row's data.
  toggle.SetOnChangeValue([set = setting.set](bool on) { (PlayerService::SettingService().*set)(on); });
}

Task<> QuitLevel() {
  auto& campaign = PlayerService::CampaignService();
  // Read before ReturnToLobby is called. A level left before the first action costs no heart.
  if (campaign.HasPlayerActedThisLevel()) PlayerService::HeartService().UseHeart();
  // The rest runs after the dialog has closed, which is why this is a free function that touches
  // none of its members.
  co_await UIService::CloseModalAsync(false);
  campaign.ReturnToLobby();
  NavigationHelper::GotoLobby().Forget();
  PlayerService::AdsService().ShowInterstitialAd(InterstitialAdPlacement::quit_inter);
}

}  // namespace

Node& ModalSettingGameplay::BuildDialog(float extraHeight) {
  const auto dialog =
      kit::Dialog(GetNode(), "", kDialogFrameHeight + kSwitchesSize.y + extraHeight, Bind(this, &Modal::Close));
  dialog.title.label->GetNode().Add<LocalizedText>(TableName::General, "settings_title");
  Node& well = kit::Well(dialog.content, "switches").Anchor(anchor::kTop).SetPivot(anchor::kTop).SetSize(kSwitchesSize);
  Node& column = kit::Column(well, "rows", 0);
  for (const Switch& setting : kSwitches) AddSwitch(column, setting);

  kit::TextButton(dialog.panel, "cheat", Localized("settings_cheat"), kit::Tone::Purple)
      .Anchor(anchor::kBottom)
      .At(0, -70)
      .Sized(320, 120)
      .SetActive(PlayerService::IsCheating)
      ->OnClick.Connect(developer_views::OpenCheatPanel);
  // The top inset equals the switches' height, so the caller's content starts right below them.
  return dialog.content.AddChild("extras").Stretch(0, kSwitchesSize.y, 0, 0);
}

void ModalSettingGameplay::Build() {
  kit::TextButton(BuildDialog(210), "home", Localized("settings_home"), kit::Tone::Red, Art("Kit/icon_home"))
      .Anchor(anchor::kBottom)
      .At(0, 85)
      ->OnClick.Connect(this, &ModalSettingGameplay::OnClickReturnHome);
}

void ModalSettingGameplay::OnClickReturnHome() {
  // QuitLevel makes the same check, so this path neither asks nor takes a heart.
  if (!PlayerService::CampaignService().HasPlayerActedThisLevel()) return QuitLevel().Forget();
  // A running win streak gives the confirmation two steps instead of one.
  const int steps = PlayerService::WinStreakService().IsInWinStreak() ? 2 : 1;
  UIService::OpenModal<ModalType::modal_confirm_return_home>(
      ConfirmData{.OnConfirm = QuitLevel, .NumberOfSteps = steps}, {.closeWhenClickOnBackDrop = true});
}

}  // namespace zv
