// With ZIZOVAZA_GALLERY=/tmp/ui.png this also writes a screenshot of every view, next to that name.

#include <cstdlib>

#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "lobby/menu/menu_toggle_ui.h"
#include "playerdata/auth/conflict_data.h"
#include "remoteconfig/force_update_data.h"
#include "ui/buttons/time_button.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/heart_container.h"
#include "ui/counters/heart_currency_ui.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/kit/kit.h"
#include "ui/localization/modal_select_language.h"
#include "ui/modals/modal_no_internet_data.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

// The toast takes entries 0 and 1, so the list must keep at least two. The preview bubble and the
// rewards modal take the whole of it.
const std::vector<ResourceItem> kRewards{kCoins,
                                         {ResourceType::booster, 1, 2},
                                         {ResourceType::unlimited_heart, 0, 1800},
                                         {ResourceType::heart, 0, 3},
                                         {ResourceType::booster, 3, 1}};

// Gathers widgets that belong to no modal on one page, because Look measures what hangs under the
// top modal.
class WidgetsPage final : public Modal {
  void Build() override {
    Node& page = kit::Panel(GetNode(), "page").Sized(1040, 1900);
    page.AddChild("coins").At(-220, 760).Add<CurrencyUI>();
    page.AddChild("hearts").At(220, 760).Add<HeartCurrencyUi>();
    // Three filled slots out of five, so both states of a slot are on the page.
    page.AddChild("slots").At(0, 600).Add<HeartContainer>().Initilaize(3, 5);
    Node& chest =
        kit::PictureButton(page, "chest", Art("ChestDisplay_Atlas/chest_2")).At(-300, 30).Sized(190, 190).GetNode();
    // 7384 seconds are 2 h 3 min 4 s, so no part of the time is zero.
    chest.Add<TimeButton>().TimeUI().SetData([] { return TimeSpan::FromSeconds(7384); });

    auto& preview = page.AddChild("preview").Add<PreviewItemRewardUI>();
    preview.SetTailFrame(nullptr, 110, true);
    preview.InitData(kRewards, chest.AddChild("top").Anchor(anchor::kTop));

    Node& menu = kit::Row(page, "menu", 0).At(0, -740);
    for (const bool on : {false, true, false})
      menu.AddChild("tab")
          .Add<MenuToggleUI>(SheetType::sheet_adventure, Art("Kit/icon_home"), "Home")
          .UpdatePos(on, false);
  }
};

/// Leaves the screen to what shows above the modals.
class EmptyPage final : public Modal {};

/// Of a button's height, between the end of its plate and its face.
constexpr float kLeastEndMargin = 0.3f;

// The parameter is the screen size. Show opens a view, gives it time and hands it to Look, which
// measures it and then closes the modals, so the next view starts from the bare lobby.
class SharedViewsGallery : public SharedUiTest, public testing::WithParamInterface<Vec2> {
 protected:
  // Needs an open modal, since the texts and buttons are looked up under the top one. The name
  // goes into the screenshot's file name.
  void Look(const std::string& name) {
    const Rect screen = Camera::Main().View();
    for (const Text* text : UIService::GetTopModal()->GetNode().GetAllInChildren<Text>()) {
      const Rect ink = text->GetNode().WorldTransform().Bounds(text->TextBounds());
      if (!text->GetNode().GetInParents<ScrollView>()) {
        // The union equals the screen only when the text lies wholly inside it. Texts in a scroll
        // view are exempt, as they may rest beyond the edge until scrolled to.
        EXPECT_EQ(screen.Union(ink), screen) << text->GetNode().Path();
      }
      EXPECT_GE(text->FittedFontSize(), 26) << text->GetNode().Path();
    }
    // A button's mark and text keep off the rounded ends of its plate.
    for (const kit::LabelButton* button : UIService::GetTopModal()->GetNode().GetAllInChildren<kit::LabelButton>()) {
      const Rect plate = button->GetNode().WorldRect();
      const Rect face = button->GetNode().Find("face")->WorldRect();
      // A plate 100 high needs its face to start and end at least 30 inside it.
      const float margin = kLeastEndMargin * plate.Height();
      EXPECT_GE(face.min.x, plate.min.x + margin) << button->GetNode().Path();
      EXPECT_LE(face.max.x, plate.max.x - margin) << button->GetNode().Path();
    }
    // Has to come before the modals close. With /tmp/ui.png, "modal_setting" at width 720 goes to
    // /tmp/ui_modal_setting_720.png: the extension is dropped, then the rest is appended.
    if (const char* file = std::getenv("ZIZOVAZA_GALLERY"))
      Shot(std::filesystem::path(file).replace_extension().concat(fmt::format("_{}_{}.png", name, GetParam().x)));
    Await(UIService::CloseAllModalsAsync());
  }
  void Show(const std::string& key, ViewStart start = {}, float seconds = 1) {
    Await(ViewContainer::Named<ModalContainer>(ContainerKey::kModals).Push(key, {}, std::move(start)));
    RunFor(seconds);
    Look(key);
  }
};

TEST_P(SharedViewsGallery, EveryViewHasItsArtAndReadableTexts) {
  Camera::Main().SetScreenSize(GetParam());
  Step();
  const Tracked listener;
  // Connected before the first view opens, so an error logged while a view loads fails the test
  // even when its layout measures well.
  Log::OnLine().Connect(&listener, [](const LogLine& line) { EXPECT_NE(line.level, LogLevel::Error) << line.text; });

  Show("modal_setting");
  Show("modal_setting_gameplay");
  Show("modal_account", ViewStart::With(Action()));
  Show(ModalSelectLanguage::kAssetKey);
  Show("modal_confirm",
       ViewStart::With(
           ConfirmData{.Description = "Your data have been deleted successfully, reopen app", .HaveNoButton = false}));
  Show("modal_confirm_delete_account",
       ViewStart::With(ConfirmData{.Description = "Your current progression will be deleted!"}));
  Show("modal_confirm_restart", ViewStart::With(ConfirmData{.NumberOfSteps = 2}));
  Show("modal_confirm_return_home", ViewStart::With(ConfirmData{}));
  Show("modal_conflict_data", ViewStart::With(ConflictData{.Level = 128, .DifficultyType = DifficultyType::hard}));
  Show("modal_force_update", ViewStart::With(ForceUpdateData{"1.0.0", "1.2.0"}));
  Show("modal_no_internet", ViewStart::With(ModalNoInternetData{.CanClose = true}));
  Show("modal_noti_permission");
  Show("modal_mini_shop");
  Show("modal_show_rewards", ViewStart::With(kRewards));

  const EventIntroStep step{"Kit/icon_trophy", "tap_to_close"};
  AddTemplate<ModalEventIntroTutorial>("intro", EventIntroContent{"tap_to_close", {step, step, step}, "tap_to_close"});
  Show("intro", ViewStart::With(Ref<Node>()), 2.5f);

  AddTemplate<WidgetsPage>("widgets");
  // Look does not measure the toasts, as they are not part of the page. They are started just
  // before it, and the shorter wait of 0.4 seconds suits the screenshot.
  UIService::ShowToastRewards({kRewards[0], kRewards[1]}, {1, -1.5f});
  UIService::ShowToast("You have already claimed a code like this one.", -460);
  Show("widgets", {}, 0.4f);

  AddTemplate<EmptyPage>("hand");
  AddTemplate<EmptyPage>("loading");
  // The hand steps aside for a modal opened after it, so the page comes first.
  const Vec2 screen = Camera::Main().ScreenSize();
  // Pushed directly, because Show would measure and close the page before the hand is up.
  Await(ViewContainer::Named<ModalContainer>(ContainerKey::kModals).Push("hand"));
  Await(UIService::ShowDragHand(
      {.from = screen * Vec2(0.3f, 0.4f), .to = screen * Vec2(0.7f, 0.6f), .hint = "Drag the chest to the road."}));
  RunFor(0.5f);
  Look("hand");
  UIService::HideHand();
  Await(UIService::OpenLoadingActivityAsync());
  // The loading activity is already open here and closes after Show returns, so it is up while the
  // screenshot is taken.
  Show("loading", {}, 0.5f);
  Await(UIService::CloseLoadingActivityAsync());
}

// Width to height is 9:16, 3:7 and 3:4. Keep the widths different: the screenshot's name holds the
// width alone, so equal widths would overwrite each other's files.
INSTANTIATE_TEST_SUITE_P(Screens, SharedViewsGallery,
                         testing::Values(Vec2{720, 1280}, Vec2{540, 1260}, Vec2{900, 1200}));

}  // namespace
}  // namespace zv
