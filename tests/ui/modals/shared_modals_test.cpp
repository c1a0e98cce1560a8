/*
 * Opens the confirmation, save-conflict, forced-update, no-internet and event-intro modals and
 * checks what their buttons do. Callbacks made by the fixture append a word to one shared list, so
 * a test can tell which answer came and in what order. The no-internet tests also let time run on,
 * to see what a check does when it ends after the modal was closed or covered.
 */
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/window/device.h"
#include "lobby/account/modal_account.h"
#include "playerdata/auth/conflict_data.h"
#include "remoteconfig/force_update_data.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/modals/modal_confirm.h"
#include "ui/modals/modal_conflict_data.h"
#include "ui/modals/modal_force_update.h"
#include "ui/modals/modal_no_internet.h"
#include "ui/modals/modal_no_internet_data.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

class SharedModalsTest : public SharedUiTest {
 protected:
  // The action holds its own copy of the word but only a pointer to the fixture, so it must not
  // run after the test has ended.
  Action Note(const std::string& call) {
    return [this, call] { calls.push_back(call); };
  }
  // Clicks the button directly and runs no time itself, so a second click or a close can follow
  // while the check is still under way.
  void ClickRetry() { Shown("modal_no_internet/retry")->Get<Button>()->Click(); }

  std::vector<std::string> calls;
};

TEST_F(SharedModalsTest, AConfirmationShowsItsLastStepsAndAnswersOnceClosed) {
  // Steps count from the end: 2 shows the win streak warning and then the heart one, while 1
  // starts at the heart.
  ConfirmData data{.OnConfirm = Note("yes"), .OnCancel = Note("no"), .NumberOfSteps = 2};
  Open<ModalType::modal_confirm_restart>(data);
  EXPECT_EQ(TextOf("warning"), "You will lose your win streak!");
  Tap("confirm");
  EXPECT_EQ(TextOf("warning"), "You will lose a heart!");
  EXPECT_THAT(calls, ElementsAre());
  // Unlike the Tap helper, this leaves the modal in the middle of closing, when the answer has not
  // been given yet.
  Drive("tap confirm");
  ASSERT_NE(Shown("modal_confirm_restart"), nullptr) << "still closing";
  EXPECT_EQ(TextOf("warning"), "") << "no step shows while it closes";
  Settle();
  EXPECT_THAT(calls, ElementsAre("yes"));

  data.NumberOfSteps = 1;
  Open<ModalType::modal_confirm_restart>(data, {.closeWhenClickOnBackDrop = true});
  EXPECT_EQ(TextOf("warning"), "You will lose a heart!");
  // This point lies on the backdrop, and closing that way counts as a cancel.
  Tap("5 5");
  EXPECT_THAT(calls, ElementsAre("yes", "no"));

  // With 3 no warning shows, and the first confirm is already the answer.
  data.NumberOfSteps = 3;
  Open<ModalType::modal_confirm_restart>(data);
  EXPECT_EQ(TextOf("warning"), "");
  Tap("confirm");
  EXPECT_THAT(calls, ElementsAre("yes", "no", "yes"));
}

TEST_F(SharedModalsTest, TheConflictModalTellsTheCloudFromTheDevice) {
  for (const char* button : {"confirm", "cancel"}) {
    Open<ModalType::modal_conflict_data>(
        ConflictData{.OnConfirm = Note("cloud"), .OnCancel = Note("device"), .Level = 42});
    EXPECT_EQ(TextOf("badge/level"), "42");
    Tap(button);
  }
  EXPECT_THAT(calls, ElementsAre("cloud", "device"));
}

TEST_F(SharedModalsTest, TheForceUpdateModalOpensTheStoreAndStays) {
  Device::Get().OnOpenUrl.Connect([this](const std::string& url) { calls.push_back(url); });
  Open<ModalType::modal_force_update>(ForceUpdateData{"1.0.0", "1.2.0"});
  EXPECT_EQ(TextOf("modal_force_update/version"), "1.0.0 > 1.2.0");
  Tap("update");
  EXPECT_THAT(calls, ElementsAre("https://zizovaza.example/android"));
  // Going to the store does not close the modal, so the player comes back to it.
  EXPECT_EQ(ModalCount(), 1);
}

TEST_F(SharedModalsTest, TheNoInternetModalStaysWhileOffline) {
  Drive("offline on");
  Open<ModalType::modal_no_internet>();
  // Without CanClose in its data the modal offers no way out but a retry.
  EXPECT_EQ(Shown("modal_no_internet/close"), nullptr);
  Drive("tap retry\n until toast 5\n expect toast/message No internet!");
  EXPECT_EQ(ModalCount(), 1);
}

TEST_F(SharedModalsTest, TheNoInternetModalClosesOnlyItself) {
  // This modal lies underneath as a witness. A count of 1 at the end of each case means that just
  // the no-internet modal went; 0 would mean a late check had closed this one as well.
  Open<ModalType::modal_account>();
  const ModalNoInternetData closable{.CanClose = true};

  Open<ModalType::modal_no_internet>(closable);
  ClickRetry();
  ClickRetry();
  RunFor(4);
  EXPECT_EQ(ModalCount(), 1) << "after two checks";

  Open<ModalType::modal_no_internet>(closable);
  ClickRetry();
  Shown("modal_no_internet/close")->Get<Button>()->Click();
  RunFor(4);
  EXPECT_EQ(ModalCount(), 1) << "after a close during a check";

  Open<ModalType::modal_no_internet>(closable);
  ClickRetry();
  // The check now ends while its modal is not on top, so closing whatever is topmost would hit the
  // confirmation.
  UIService::OpenModalConfirm({});
  RunFor(4);
  Tap("modal_confirm/confirm");
  Settle();
  EXPECT_EQ(ModalCount(), 1) << "after a check under another modal";
}

TEST_F(SharedModalsTest, AnIntroIgnoresTapsUntilItsStepsHavePlayed) {
  const EventIntroStep step{"Kit/icon_star", "tap_to_close"};
  AddTemplate<ModalEventIntroTutorial>("intro", EventIntroContent{"tap_to_close", {step, step, step}, "tap_to_close"});
  Await(ViewContainer::Named<ModalContainer>(ContainerKey::kModals).Push("intro", {}, ViewStart::With(Ref<Node>())));
  // Three steps take longer than this, so the first tap is ignored. The time that tap lets pass is
  // enough for the second one to close the modal.
  RunFor(1.2f);
  Tap("200 200");
  EXPECT_EQ(ModalCount(), 1);
  Tap("200 200");
  EXPECT_EQ(ModalCount(), 0);
}

}  // namespace
}  // namespace zv
