/*
 * Builds and drives the account dialog: sign-in buttons that reflect which providers are linked,
 * and a row for saving and deleting that is shown only while IsCheating is set. Linking is handed
 * to BindingHelper, which calls back to toggle the loading cover and, once linked, to refresh the
 * buttons and notify the opener. Build has to run first, because it records the resting layout
 * from which FitPanel later sizes the panel.
 */
#include "lobby/account/modal_account.h"

#include "core/log/log_helper.h"
#include "core/result/logic_code.h"
#include "engine/scene/engine.h"
#include "lobby/account/binding_helper.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/modal_confirm.h"
#include "ui/modals/notice_dialog.h"
#include "ui/service/activity_loading.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

// A linked provider's button shows the connected text and can't be pressed, so the same provider
// isn't linked twice from here.
void ShowStatus(kit::LabelButton& button, AuthBinding provider, std::string connected, std::string signIn) {
  const bool linked = PlayerAuthService::IsAccountConnected(provider);
  button.SetText(linked ? std::move(connected) : std::move(signIn));
  button.SetInteractable(!linked);
}

/// False when some of it could not be deleted.
Task<bool> DeleteDataAndSignOut() {
  // Autosave stops before the deletion, as a save in the middle of it could write the data back.
  // The former value is kept so that a failure restores it, even if autosave was already off.
  const bool couldAutoSave = std::exchange(*StoreDataService::canAutoSave, false);
  try {
    co_await PlayerDataContext::DeleteAllPlayerData();
    // Reached only when the deletion did not throw; after a failure the player is still signed in
    // and can try again.
    FirebaseService::SignOut();
    co_return true;
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
    StoreDataService::canAutoSave = couldAutoSave;
    co_return false;
  }
}

void OnDeleteSucceed() {
  // The dialog has no button to refuse, and confirming it quits the game. Autosave is still off at
  // this point.
  UIService::OpenModalConfirm({.OnConfirm = [] { Engine::Get().RequestQuit(); },
                               .Description = Localized("account_deleted"),
                               .HaveNoButton = false});
}

/// A sign-in button: short of the dialog's free width, so that its plate keeps a margin around the mark and the text.
constexpr Vec2 kSignInSize{760, 160};

/// The dialog grows by this along its bottom for the developer's row.
constexpr float kDeveloperRowHeight = 190;

}  // namespace

void ModalAccount::Build() {
  const auto [dialog, well, buttons] = NoticeDialog(GetNode(), Localized("account_title"), Art("Kit/icon_cloud"),
                                                    Localized("account_description"), Bind(this, &Modal::Close));
  well.Find("picture")->Get<Image>()->SetColor(kit::kSky);
  _descriptionTxt = Ref(dialog.content.Find("description"));

  _googleBindingBtn = kit::TextButton(buttons, "google", "", kit::Tone::Blue, Art("Kit/icon_sign_in"))
                          .Sized(kSignInSize.x, kSignInSize.y);
  _googleBindingBtn->OnClick.Connect(this, &ModalAccount::OnClickBinding);
  _appleBindingBtn = kit::TextButton(buttons, "apple", "", kit::Tone::Grey, Art("Kit/icon_sign_in"))
                         .Sized(kSignInSize.x, kSignInSize.y)
                         .SetActive(false);
  _appleBindingBtn->OnClick.Connect(this, &ModalAccount::OnClickBinding);
  _panel = dialog.panel;
  // The height and positions as first built. FitPanel starts from these and not from the current
  // layout, so calling it again doesn't add its offsets twice.
  _panelHeight = _panel->Size().y;
  _buttonsRow = buttons;
  _buttonsY = buttons.AnchoredPosition().y;
  _descriptionY = _descriptionTxt->AnchoredPosition().y;
  // Sits at the height where the sign-in buttons rest; FitPanel lifts those by kDeveloperRowHeight
  // whenever this row is shown.
  _developerButtons = kit::Row(dialog.content, "developer").Anchor(anchor::kBottom).At(0, _buttonsY);
  kit::TextButton(*_developerButtons, "save", Localized("account_save"))
      .Sized(320, 120)
      ->OnClick.Connect(this, &ModalAccount::OnClickedSave);
  kit::TextButton(*_developerButtons, "delete", Localized("delete"), kit::Tone::Red)
      .Sized(320, 120)
      ->OnClick.Connect(this, &ModalAccount::OnClickedDeleteAccount);
  _loadingObj = AddLoadingCover(GetNode(), "loading").SetActive(false);
}

Task<> ModalAccount::Initialize(Action args) {
  _callback = std::move(args);
  // Saving and deleting at will are for developers, who have typed their code.
  _developerButtons->SetActive(PlayerService::IsCheating);
  LoadData();
  return {};
}

void ModalAccount::FitPanel() {
  // The dialog keeps its middle: growing, it takes what it shows up by half the room, and the row takes the bottom.
  // Without the description it closes up by that text's height, so no empty band stands over the button.
  const float room = PlayerService::IsCheating ? kDeveloperRowHeight : 0;
  const float spare = _descriptionTxt->IsActiveSelf() ? 0 : _descriptionTxt->Size().y;
  // With the developer's row shown and a hidden description 200 high, the height changes by 190 -
  // 200 = -10. With neither, both terms are 0 and the panel returns to its built height.
  _panel->Sized(_panel->Size().x, _panelHeight + room - spare);
  _buttonsRow->At(0, _buttonsY + room);
  _descriptionTxt->At(0, _descriptionY + room / 2);
}

void ModalAccount::LoadData() {
  ShowStatus(*_googleBindingBtn, AuthBinding::google, Localized("account_google_connected"),
             Localized("account_google_sign_in"));
  ShowStatus(*_appleBindingBtn, AuthBinding::apple, Localized("account_apple_connected"),
             Localized("account_apple_sign_in"));
  // One linked provider is enough to hide the description. This has to come before FitPanel, which
  // reads whether the text is active.
  _descriptionTxt->SetActive(!PlayerAuthService::IsAccountConnectedToAnyProvider());
  FitPanel();
}

void ModalAccount::ShowLoading(bool show) {
  if (_loadingObj) _loadingObj->SetActive(show);
}

void ModalAccount::OnClickBinding() {
  BindingHelper::Binding(Bind(this, &ModalAccount::ShowLoading), Bind(this, &ModalAccount::OnBindingSucceed)).Forget();
}

void ModalAccount::OnBindingSucceed() {
  // Called as soon as the account is linked, while its save is still to be loaded, so only the
  // sign-in state is refreshed here.
  LoadData();
  if (_callback) _callback();
}

void ModalAccount::OnClickedDeleteAccount() {
  // Nothing is deleted until the player confirms this warning.
  UIService::OpenModalConfirm(
      kViewKey<ModalType::modal_confirm_delete_account>,
      {.OnConfirm = Bind(this, &ModalAccount::DeleteAccount), .Description = Localized("account_delete_warning")});
}

Task<> ModalAccount::DeleteAccount() {
  ShowLoading(true);
  // An exception during the deletion comes back as false, so the loading cover is taken off after
  // a failure too.
  const bool deleted = co_await DeleteDataAndSignOut();
  ShowLoading(false);
  if (deleted) {
    OnDeleteSucceed();
  } else {
    UIService::ShowLogicCodePopup(LogicCode::FAILED);
  }
}

Task<> ModalAccount::OnClickedSave() {
  if (co_await PlayerDataContext::ForceSave()) {
    UIService::ShowToast(Localized("account_save_done"));
  } else {
    UIService::ShowLogicCodePopup(LogicCode::FAILED);
  }
}

}  // namespace zv
