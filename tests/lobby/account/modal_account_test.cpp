/*
 * Drives the account modal through linking, saving and deleting, and checks what the player sees
 * after each. The fixture opens the modal and hands back the live object, so tests can tap its
 * buttons by path or call its click handlers directly. Failures are switched on by script, which
 * lets one test cover both a refused and an accepted write. Deletion needs two steps in order: the
 * modal's own handler, then the confirmation on top of it.
 */
#include "lobby/account/modal_account.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/services/player_service.h"
#include "ui/settings/setting_service.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

constexpr const char* kFailed = "Something went wrong. Please try again.";

class ModalAccountTest : public SharedUiTest {
 protected:
  ModalAccount& OpenAccount() {
    Open<ModalType::modal_account>();
    return *UIService::GetModal<ModalAccount>(ModalType::modal_account);
  }
  void DeleteAccount() {
    // The handler is called directly because an anonymous player is not shown the delete button.
    // Settling lets the confirmation open before it is tapped.
    OpenAccount().OnClickedDeleteAccount();
    Settle();
    Drive("tap modal_confirm_delete_account/confirm");
  }
};

TEST_F(ModalAccountTest, OffersOnlyGoogleToAnAnonymousPlayer) {
  OpenAccount();
  EXPECT_EQ(TextOf("google/label"), "Sign in with Google Account");
  for (const char* hidden : {"apple", "save", "delete", "modal_account/loading"})
    EXPECT_EQ(Shown(hidden), nullptr) << hidden;
}

TEST_F(ModalAccountTest, TheDeveloperRowHasRoomInsideTheDialog) {
  OpenAccount();
  const Rect plain = Shown("modal_account/dialog")->WorldRect();
  Await(UIService::CloseAllModalsAsync());
  PlayerService::IsCheating = true;
  OpenAccount();
  const Rect dialog = Shown("modal_account/dialog")->WorldRect();
  const Rect row = Shown("modal_account/developer")->WorldRect();
  // A union that equals the dialog means that the row sticks out on no side.
  EXPECT_EQ(dialog.Union(row), dialog);
  for (const char* above : {"google", "modal_account/description"})
    EXPECT_FALSE(Shown(above)->WorldRect().Overlaps(row)) << above;
  Await(UIService::CloseAllModalsAsync());

  PlayerService::IsCheating = false;
  OpenAccount();
  EXPECT_EQ(Shown("modal_account/dialog")->WorldRect(), plain);
}

TEST_F(ModalAccountTest, ALinkedAccountSaysSoAndCannotBeLinkedAgain) {
  int links = 0;
  Open<ModalType::modal_account>([&] { ++links; });
  Drive("tap google\n until account_picker\n tap account_picker/alex\n gone modal_account");
  EXPECT_EQ(links, 1);

  OpenAccount();
  EXPECT_EQ(TextOf("google/label"), "Connected to Google Account");
  EXPECT_FALSE(Shown("google")->Get<Button>()->IsInteractable());
  EXPECT_EQ(Shown("modal_account/description"), nullptr);
  EXPECT_EQ(Shown("modal_account/linked"), nullptr) << "a linked account is told by its button alone";
}

TEST_F(ModalAccountTest, SaveDoneShowsOnlyWhenTheWritesSucceeded) {
  ModalAccount& modal = OpenAccount();
  for (const auto& [failing, toast] : {std::pair{"on", kFailed}, {"off", "Save Done"}}) {
    // Waiting for the old toast to go keeps the second round from reading the first round's
    // message.
    Drive(fmt::format("gone toast\n fail documents {}", failing));
    Await(modal.OnClickedSave());
    Settle();
    EXPECT_EQ(TextOf("toast/message"), toast);
  }
}

TEST_F(ModalAccountTest, AFailedDeletionLiftsTheCoverAndSaysSo) {
  Drive("fail documents on");
  DeleteAccount();
  Drive("until toast");
  EXPECT_EQ(TextOf("toast/message"), kFailed);
  EXPECT_EQ(Shown("modal_account/loading"), nullptr);
  // The one modal left is the account modal; the confirmation has closed.
  EXPECT_EQ(ModalCount(), 1);
  EXPECT_NE(PlayerAuthService::GetPlayerId(), "");
}

TEST_F(ModalAccountTest, AfterADeletionNothingIsSavedAndTheOnlyWayOnIsOut) {
  DeleteAccount();
  Drive("until modal_confirm");
  Settle();
  EXPECT_EQ(PlayerAuthService::GetPlayerId(), "");
  // Changing a setting would normally leave a stored record, so the missing key shows that saving
  // has stopped.
  PlayerService::SettingService().SetSound(false);
  EXPECT_FALSE(Prefs().HasKey("player_setting"));

  EXPECT_EQ(Shown("modal_confirm/cancel"), nullptr);
  Tap("modal_confirm/confirm");
  EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

}  // namespace
}  // namespace zv
