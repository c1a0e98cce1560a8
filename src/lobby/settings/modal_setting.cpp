/*
 * Builds the lobby's settings on top of the shared dialog: Build takes the area below the switches
 * from BuildDialog and fills it with links, the fan page button and a footer with the player's id
 * and version. It doesn't call the base class's Build, so the button for returning home isn't
 * added. The fan page reward spans two events: the click opens the page, and the next return of
 * focus asks for what is pending.
 */
#include "lobby/settings/modal_setting.h"

#include "analytics/firebase_tracker.h"
#include "commerce/gift_code/modal_gift_code.h"
#include "engine/navigation/containers.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/stack_layout.h"
#include "engine/window/device.h"
#include "lobby/account/modal_account.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/modal_select_language.h"
#include "ui/service/ui_service.h"
#include "ui/settings/setting_service.h"

namespace zv {
namespace {

constexpr Vec2 kLinkSize{388, 136};
constexpr float kGap = 14;

/// A button whose text is the entry "settings_NAME".
kit::Widget<kit::LabelButton> AddLink(Node& parent, const std::string& name, kit::Tone tone, std::string_view art,
                                      Action onClick) {
  // The text is left empty here because the LocalizedText added below supplies it from the table.
  const auto button = kit::TextButton(parent, name, "", tone, Art(art));
  button->Label().GetNode().Add<LocalizedText>(TableName::General, "settings_" + name);
  button->OnClick.Connect(std::move(onClick));
  return button;
}

void OpenGiftCode() { UIService::OpenModal<ModalType::modal_gift_code>({.closeWhenClickOnBackDrop = true}); }
void OpenSupport() { Device::Get().OpenUrl(Platform::Get().GetSettings().SupportUrl); }
// The path starts with a slash, so SiteUrl is expected to end without one.
void OpenPrivacy() { Device::Get().OpenUrl(Platform::Get().GetSettings().SiteUrl + "/privacy-policy"); }

void OpenLanguages() {
  ViewContainer::Named<ModalContainer>(ContainerKey::kModals)
      .Push(ModalSelectLanguage::kAssetKey, {.closeOnBackdrop = true})
      .Forget();
}

void CopyPlayerId() {
  Device::Get().SetClipboard(PlayerAuthService::GetPlayerId());
  UIService::ShowToast(Localized("settings_copied"));
}

}  // namespace

void ModalSetting::Build() {
  // The dialog becomes 220 + 600 + 660 = 1480 tall, and the 660 is what the three parts below
  // share.
  Node& extras = BuildDialog(660);
  BuildLinks(extras);
  BuildFanpage(extras);
  BuildFooter(extras);
  // Comes last, as it writes to labels that BuildFooter creates.
  ShowIdentity();
}

void ModalSetting::BuildLinks(Node& parent) {
  using kit::Tone;
  // Two columns and two rows give 2 * 388 + 14 = 790 by 2 * 136 + 14 = 286, the same width as the
  // switches above.
  Node& links = parent.AddChild("links").Anchor(anchor::kTop).At(0, -175).SetSize(2.0f * kLinkSize + kGap);
  links.Add<GridLayout>(kLinkSize, Vec2(kGap), 2).alignLastRow = true;
  AddLink(links, "account", Tone::Green, "Kit/icon_account", Bind(this, &ModalSetting::OnClickAccount));
  // The flag is read once, so a change to it shows when the dialog is next built.
  AddLink(links, "gift_code", Tone::Green, "Kit/icon_gift", OpenGiftCode)
      .SetActive(MFirebaseRemoteConfig::GetEnableGiftCode());
  AddLink(links, "support", Tone::Blue, "Kit/icon_mail", OpenSupport);
  AddLink(links, "privacy", Tone::Blue, "Kit/icon_document", OpenPrivacy);
}

void ModalSetting::BuildFanpage(Node& parent) {
  const auto& settings = PlayerService::SettingService();
  // Kept in a member because OnClickFanpage clears the price later.
  _fanpage =
      Ref(AddLink(parent, "fanpage", kit::Tone::Purple, "Kit/icon_like", Bind(this, &ModalSetting::OnClickFanpage))
              .Anchor(anchor::kTop)
              .At(0, -402)
              .Sized(2 * kLinkSize.x + kGap, kLinkSize.y)
              .Get());
  // The reward reads on the button's face, after its name, as a price does.
  if (!settings.IsFanpageRewardClaimed()) _fanpage->SetPrice(fmt::format("+{0}", settings.FanpageRewardCoin()));
}

void ModalSetting::BuildFooter(Node& parent) {
  constexpr TextStyle kStyle = kit::Aligned(kit::Plain(kit::kCaption.size, kit::kWoodDark), TextAlign::Left);
  Node& footer = parent.AddChild("footer").Anchor(anchor::kBottom).At(0, 80).Sized(2 * kLinkSize.x + kGap, 120);
  Node& buttons = footer.AddChild("buttons").Stretch();
  auto& row = buttons.Add<StackLayout>(Axis::Horizontal, kGap);
  row.alignment = anchor::kRight;
  kit::IconButton(buttons, "copy_id", Art("Kit/icon_copy")).Sized(104, 110)->OnClick.Connect(CopyPlayerId);
  const bool hasChoice = ModalSelectLanguage::SupportedLocales().size() > 1;
  kit::IconButton(buttons, "language", Art("Kit/icon_globe"))
      .Sized(104, 110)
      .SetActive(hasChoice)
      ->OnClick.Connect(OpenLanguages);

  // Two buttons and their gap take 104 + 14 + 104 = 222 and one takes 104, so 240 or 120 keeps the
  // labels clear of them.
  const float buttonsWidth = hasChoice ? 240 : 120;
  // The footer is 120 tall: insets of 10 and 60 give this label the upper 50, and the version
  // takes the lower 50 with the insets swapped.
  _playerId = kit::Label(footer, "player_id", "", kStyle).Stretch(10, 10, buttonsWidth, 60);
  _version = kit::Label(footer, "version", "", kStyle).Stretch(10, 60, buttonsWidth, 10);
}

// Also handed to the account dialog as a callback. It reads the id afresh, so the label can follow
// a change of account.
void ModalSetting::ShowIdentity() {
  _playerId->SetText(Localized("settings_player_id", PlayerAuthService::GetPlayerId()));
  _version->SetText(Localized("settings_version", Platform::Get().Device().AppVersion));
}

void ModalSetting::OnClickAccount() {
  UIService::OpenModal<ModalType::modal_account>(Bind(this, &ModalSetting::ShowIdentity),
                                                 {.closeWhenClickOnBackDrop = true});
}

void ModalSetting::OnClickFanpage() {
  FirebaseTracker::LogButtonClick("main_menu", "fanpage");
  PlayerService::SettingService().OpenFanpage();
  // The price goes at the click, before any reward is shown. OnAppFocus fetches that later.
  _fanpage->SetPrice("");
}

void ModalSetting::OnAppFocus(bool focused) {
  // Focus can come back for any reason, so the service is asked each time whether a reward is
  // pending.
  if (focused) UIService::ShowRewards(PlayerService::SettingService().TryTakePendingFanpageReward()).Forget();
}

}  // namespace zv
