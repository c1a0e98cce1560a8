/*
 * Builds the cheat panel from a table of pages. For each entry `Build` makes a scrolling list,
 * lets the entry's function fill it with tools, and makes the tab that selects it; a
 * `CheatPageNavigator` then takes over the switching. `Initialize` and `DidExit` bracket the time
 * on screen for the debug console. Tab titles are evened out one frame later, since their scale
 * depends on the layout.
 */
#include "cheats/panel/modal_cheat.h"

#include <algorithm>
#include <limits>

#include "cheats/ads/cheat_ads.h"
#include "cheats/campaign/cheat_background_transition.h"
#include "cheats/campaign/cheat_board_elements.h"
#include "cheats/campaign/cheat_campaign.h"
#include "cheats/campaign/cheat_gameplay.h"
#include "cheats/campaign/cheat_reload_data.h"
#include "cheats/campaign/cheat_version.h"
#include "cheats/config/cheat_attribution.h"
#include "cheats/config/cheat_remote_config.h"
#include "cheats/config/cheat_server_test.h"
#include "cheats/events/cheat_appsflyer_event.h"
#include "cheats/events/cheat_cloud_function.h"
#include "cheats/events/cheat_firebase_event.h"
#include "cheats/grants/cheat_battle_pass.h"
#include "cheats/grants/cheat_booster.h"
#include "cheats/grants/cheat_money.h"
#include "cheats/grants/cheat_win_streak_point.h"
#include "cheats/info/cheat_campaign_info.h"
#include "cheats/info/cheat_segment_info.h"
#include "cheats/level_check/cheat_level_check.h"
#include "cheats/panel/cheat_page_navigator.h"
#include "cheats/time/cheat_date_time.h"
#include "cheats/time/cheat_time.h"
#include "engine/ui/grid_layout.h"
#include "engine/values/text.h"
#include "ui/debug/debug_console.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kDialogHeight = 1960;
constexpr int kTabColumns = 4;
// Four tabs and their gaps make a row of 4 * 191 + 3 * 12 = 800.
constexpr Vec2 kTabSize{191, 96};
constexpr float kTabGap = 12;
// Room for two rows of tabs with a gap under each: 2 * (96 + 12) = 216. The eight pages fill
// exactly two rows of four, so a ninth needs a third row here.
constexpr float kTabsHeight = 2 * (kTabSize.y + kTabGap);

void AddLevelTools(Node& page) {
  page.AddChild("campaign").Add<CheatCampaign>();
  page.AddChild("gameplay").Add<CheatGameplay>();
  page.AddChild("level_check").Add<CheatLevelCheck>();
  page.AddChild("background_transition").Add<CheatBackgroundTransition>();
  page.AddChild("board_elements").Add<CheatBoardElements>();
}

void AddGrantTools(Node& page) {
  page.AddChild("resource").Add<CheatMoney>();
  page.AddChild("booster").Add<CheatBooster>();
  page.AddChild("season_pass").Add<CheatBattlePass>();
  page.AddChild("streak").Add<CheatWinStreakPoint>();
}

void AddTimeTools(Node& page) {
  page.AddChild("clock").Add<CheatTime>();
  page.AddChild("date_time").Add<CheatDateTime>();
}

void AddAdsTools(Node& page) { page.AddChild("interstitials").Add<CheatAds>(); }

void AddConfigTools(Node& page) {
  page.AddChild("remote_config").Add<CheatRemoteConfig>();
  page.AddChild("schedule").Add<CheatServerTest>();
  page.AddChild("app_version").Add<CheatVersion>();
  page.AddChild("reload_data").Add<CheatReloadData>();
}

// The attribution tool is given a reference to the info card, so both have to be on this page. The
// card is added second, after the tool that uses it.
void AddPlayerTools(Node& page) {
  auto& attribution = page.AddChild("attribution").Add<CheatAttribution>();
  attribution.campaignInfo = page.AddChild("campaign_info").Add<CheatCampaignInfo>();
}

void AddSegmentTools(Node& page) { page.AddChild("segment_info").Add<CheatSegmentInfo>(); }

void AddSendTools(Node& page) {
  page.AddChild("analytics_event").Add<CheatFirebaseEvent>();
  page.AddChild("attribution_event").Add<CheatAppsflyerEvent>();
  page.AddChild("cloud_functions").Add<CheatCloudFunction>();
}

// A plain function pointer, not a `std::function`, lets the table below be constexpr.
struct PagePlan {
  const char* title;
  void (*addTools)(Node& page);
};

// The order here is the order of the tabs, and also the index that the navigator remembers. A new
// page needs an entry here and a function that adds its tools.
constexpr PagePlan kPages[] = {{"Level", AddLevelTools},     {"Grant", AddGrantTools},   {"Time", AddTimeTools},
                               {"Ads", AddAdsTools},         {"Config", AddConfigTools}, {"Player", AddPlayerTools},
                               {"Segment", AddSegmentTools}, {"Send", AddSendTools}};

}  // namespace

void ModalCheat::Build() {
  const auto dialog = kit::Dialog(GetNode(), "Cheats", kDialogHeight, Bind(this, &Modal::Close), kit::Tone::Purple);
  // Anchored to both top corners, so the size delta of 0 makes the strip as wide as the dialog's
  // content.
  Node& tabs = dialog.content.AddChild("tabs").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  tabs.SetSizeDelta({0, kTabsHeight}).Add<GridLayout>(kTabSize, Vec2(kTabGap), kTabColumns);

  std::vector<CheatPageNavigator::Page> pages;
  for (const auto& [title, addTools] : kPages) {
    // "Level" gives a tab named `level` and a list named `page_level`.
    const std::string name = ToLower(title);
    // The list starts below the tabs and one more gap, 216 + 12 = 228 from the top. It starts
    // inactive, and stays so until the navigator selects it.
    const auto list =
        kit::ScrollList(dialog.content, "page_" + name).Stretch(0, kTabsHeight + kTabGap, 0, 0).SetActive(false);
    addTools(list->Content());
    const auto tab = kit::TextButton(tabs, name, title, kit::Tone::Blue);
    _tabs.emplace_back(*tab);
    pages.push_back({*tab, list.GetNode()});
  }
  // Added last, because the navigator takes the finished list of pages and connects the tabs when
  // it is created.
  GetNode().Add<CheatPageNavigator>(std::move(pages));
}

Task<> ModalCheat::Initialize() {
  // The console may not exist. Whatever is set here has to be undone in `DidExit`, or the console
  // would go on treating its popup as covered.
  if (DebugConsole* console = DebugConsole::Instance()) console->SetPopupCovered(true);
  // Started without being awaited, so opening the panel does not wait for the extra frame.
  StartRoutine(EvenTabTitles());
  return {};
}

// Finds the smallest scale among the titles and caps them all to it: 1, 0.8 and 0.9 all become
// 0.8. Starting from the largest float lets the first tab set the value.
Routine ModalCheat::EvenTabTitles() {
  // Before the layout has run, `FaceScale` would not reflect the final size of the tabs.
  co_await NextFrame();
  float scale = std::numeric_limits<float>::max();
  for (const Ref<kit::LabelButton>& tab : _tabs) scale = std::min(scale, tab->FaceScale());
  for (const Ref<kit::LabelButton>& tab : _tabs) tab->CapFaceScale(scale);
}

void ModalCheat::DidExit() {
  if (DebugConsole* console = DebugConsole::Instance()) console->SetPopupCovered(false);
}

}  // namespace zv
