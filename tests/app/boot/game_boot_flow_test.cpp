#include "core/network/internet_checker.h"
#include "core/overlay/loading_screen.h"
#include "engine/assets/template.h"
#include "engine/navigation/view.h"
#include "playerdata/context/player_data_context.h"
#include "support/game_test.h"
#include "ui/kit/buttons.h"
#include "ui/modals/modal_no_internet_data.h"

namespace zv {
namespace {

/// Stands in for the no-internet modal, to show what the flow hands it.
class GateModal final : public Modal {
 public:
  ModalNoInternetData data;

 private:
  void Build() override { kit::TextButton(GetNode(), "probe", "?"); }
  Task<> Initialize(ViewArgs args) override {
    data = args.Get<ModalNoInternetData>();
    return {};
  }
};

using GameBootFlowTest = GameTest;

TEST_F(GameBootFlowTest, OfflineItWaitsUnderAModalUntilACheckSucceeds) {
  Boot();
  AddTemplate<GateModal>("modal_no_internet");
  // The tap fails if the loading screen covers the modal.
  Drive("offline on\n until modal_no_internet/probe 5\n wait 1\n tap modal_no_internet/probe");
  GateModal& modal = *Shown("modal_no_internet")->Get<GateModal>();
  EXPECT_FALSE(modal.data.CanClose);
  EXPECT_TRUE(modal.data.CanPushTracking);

  Drive("offline off\n wait 10");
  EXPECT_FALSE(PlayerDataContext::IsInitialized());
  EXPECT_TRUE(EventParams("social", "init").empty());

  Await(InternetChecker::CheckInternet(2));
  modal.Close();
  RunUntil([] { return !LoadingScreen::Instance().IsShowing(); }, 3);
  EXPECT_TRUE(PlayerDataContext::IsInitialized());
}

TEST_F(GameBootFlowTest, AFailedTimeSyncAloneDoesNotHoldIt) {
  Drive("fail time on\n gone loading_screen 3");
  EXPECT_TRUE(InternetChecker::HaveInternet);
}

}  // namespace
}  // namespace zv
