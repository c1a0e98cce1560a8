/*
 * Shows a leaderboard by scope, with the player's own row under it. A tab selection passes through
 * SelectScope to Refresh, which asks the service for a view and ends in ShowBoard or in one of the
 * notices. ShowState lets one of five objects show at a time. The list reads its rows from
 * `_entries` through CellAt, so a change of `_entries` has to be followed by a Reload.
 */
#include "lobby/leaderboard/sheet_leaderboard.h"

#include "engine/ui/safe_area.h"
#include "lobby/leaderboard/leaderboard_cell_view.h"
#include "lobby/leaderboard/leaderboard_service.h"
#include "lobby/leaderboard/leaderboard_tab.h"
#include "lobby/menu/lobby_layout.h"
#include "playerdata/location/ip_country.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/tabs/tab_button_controller.h"

namespace zv {
namespace {

/// From the top of the safe area to the shelf that holds the tabs.
constexpr float kHeaderHeight = 270;
constexpr float kShelfHeight = 170;
// An overlap of 14: the body starts that far above the shelf's lower edge, at 270 + 170 - 14 =
// 426, and the rows end that far below the footer's top.
constexpr float kShelfShadow = 14;
/// The player's row, and below it room for the icon that rises out of the bottom bar.
constexpr float kFooterHeight = 270;
constexpr float kRowSpacing = 8;

/// A strip across the whole width of the parent, along its top or its bottom.
Node& Band(Node& node, float anchorY, float y, float height) {
  // With the pivot at the bottom, `y` places the strip's lower edge and the height grows upwards
  // from it. The shelf, at -440 and 170 high, covers 270 to 440 below the top.
  return node.SetAnchors({0, anchorY}, {1, anchorY}).SetPivot(anchor::kBottom).At(0, y).SetSizeDelta({0, height});
}

void BuildHeader(Node& safe) {
  const Sprite* art = Art("Leaderboard_Backdrop/header");
  kit::CoverBackground(Band(safe.AddChild("header"), 1, -kHeaderHeight, art->size.y), "art", art);
  // The title in the middle, and the podium beside it, both clear of the edges of the narrowest screen.
  kit::Picture(safe, "podium", "Leaderboard_Atlas/podium").Anchor(anchor::kTop).At(-404, -162).Sized(210, 170);
  kit::Ribbon(safe, "title", Localized("leaderboard_title"), kit::Tone::Red)
      .Anchor(anchor::kTop)
      .At(0, -150)
      .Sized(580, 170);
}

/// A picture over a message, which is its child "message".
Node& Notice(Node& body, std::string name, std::string_view art, std::string message) {
  Node& notice = body.AddChild(std::move(name));
  kit::SunRays(notice, "rays", kWhite.WithAlpha(0.35f)).At(0, 160);
  kit::Picture(notice, "picture", art).At(0, 160).Sized(300, 300);
  kit::Label(notice, "message", std::move(message), kit::Wrapped(kit::kButton)).At(0, -190).Sized(900, 260);
  return notice;
}

}  // namespace

void SheetLeaderboard::Build() {
  kit::CoverBackground(GetNode(), "background", Art("Leaderboard_Backdrop/backdrop"));
  Node& safe = GetNode().AddChild("safe_area");
  safe.Add<SafeArea>();

  Node& body =
      safe.AddChild("body").Stretch(0, kHeaderHeight + kShelfHeight - kShelfShadow, 0, lobby_layout::kBottomBarHeight);
  BuildContent(body);
  _loadingObject = kit::Spinner(body, "loading").GetNode();
  _errorObject = Notice(body, "error", "Kit/icon_warning", Localized("leaderboard_error"));
  _noInternetObject = Notice(body, "no_internet", "Kit/icon_no_wifi", Localized("leaderboard_no_internet"));
  _notUnlockObject = Notice(body, "locked", "Leaderboard_Atlas/padlock", {});
  _notUnlockTxt = Ref(_notUnlockObject->GetInChildren<Text>(true));

  BuildHeader(safe);
  Node& shelf = kit::Picture(safe, "shelf", "Leaderboard_Atlas/shelf").GetNode();
  BuildTabs(Band(shelf, 1, -kHeaderHeight - kShelfHeight, kShelfHeight));
}

void SheetLeaderboard::BuildContent(Node& body) {
  _content = body.AddChild("board").Stretch();
  _scroller = _content->AddChild("rows").Stretch(0, 0, 0, kFooterHeight - kShelfShadow).Add<RecyclingList>();
  _scroller->spacing = kRowSpacing;
  _scroller->paddingStart = _scroller->paddingEnd = 32;
  _scroller->SetSource(*this);

  // It runs on under the bottom bar.
  Node& footer = kit::Picture(*_content, "footer", "Leaderboard_Atlas/footer").GetNode();
  Band(footer, 0, -kShelfHeight, kFooterHeight + kShelfHeight);
  _myRow = footer.AddChild("my_row").Anchor(anchor::kTop).At(0, -122).Add<LeaderboardCellView>();
}

void SheetLeaderboard::BuildTabs(Node& shelf) {
  Node& tabs = kit::Picture(shelf, "scopes", "Leaderboard_Atlas/scope_tray").At(0, 10).Sized(880, 124).GetNode();
  const auto addTab = [&](const std::string& scope, float x) -> LeaderboardTab& {
    return kit::BareButton(tabs, scope).At(x, 0).Sized(436, 124).GetNode().Add<LeaderboardTab>(scope);
  };
  // A tab's index is cast to LeaderboardScope, so the order of the tabs has to match the enum. At
  // 436 wide, 222 to either side leaves a gap of 8 and fills the tray's 880.
  addTab("global", -222);
  _titleRegionTxt = addTab("country", 222).Label();
  _tabButton = tabs.Add<TabButtonController>();
}

Task<> SheetLeaderboard::Initialize() {
  _tabButton->Initialize([this](int index) { SelectScope(static_cast<LeaderboardScope>(index)); });
  _notUnlockTxt->SetText(Localized("leaderboard_locked", PlayerService::LeaderboardService().LevelUnlock()));
  return {};
}

void SheetLeaderboard::WillEnter() { _tabButton->SetTabSelected(std::to_underlying(LeaderboardScope::Global)); }

void SheetLeaderboard::WillExit() { _scope = LeaderboardScope::Country; }

float SheetLeaderboard::CellSize(int) const { return LeaderboardCellView::kHeight; }

Component& SheetLeaderboard::CellAt(RecyclingList& list, int index) {
  // The cell may have shown another row before, so the data and the mark for the player's own row
  // are both set on each call.
  auto& cell = list.TakeCell<LeaderboardCellView>();
  const LeaderboardData& row = _entries.at(index);
  cell.SetData(row, row.UserId == _myUserId);
  return cell;
}

void SheetLeaderboard::SelectScope(LeaderboardScope scope) {
  // Stores the new scope and compares it with the old one in one step, so choosing the scope that
  // already shows makes no request.
  if (std::exchange(_scope, scope) != scope) Refresh().Forget();
}

Task<> SheetLeaderboard::Refresh() {
  LeaderboardService& service = PlayerService::LeaderboardService();
  // Taken before the lock is looked at, so that even a locked result makes older requests out of
  // date.
  const int version = ++_requestVersion;
  if (!service.IsUnlocked()) {
    ShowState(State::Locked);
    co_return;
  }
  ShowState(State::Loading);
  ShowRegion();

  // If the player changes tabs while request 1 is out, request 2 raises `_requestVersion` to 2,
  // and the answer, the failure or the offline notice of request 1 is then dropped.
  const auto isLatest = [this, version] { return _content && version == _requestVersion; };
  try {
    std::optional<LeaderboardView> view = co_await service.GetLeaderboardAsync(_scope, [this, isLatest] {
      if (isLatest()) ShowState(State::NoInternet);
    });
    if (view && isLatest()) ShowBoard(std::move(*view));
  } catch (const std::exception&) {
    if (!isLatest()) co_return;
    // Cleared before the reload, which then drops the rows of the board shown before.
    _entries.clear();
    _scroller->Reload();
    ShowState(State::Error);
  }
}

void SheetLeaderboard::ShowState(State state) {
  _notUnlockObject->SetActive(state == State::Locked);
  // The tabs stay in the other states, so that the player can turn to the other board while one
  // loads or has failed.
  _tabButton->GetNode().SetActive(state != State::Locked);
  _loadingObject->SetActive(state == State::Loading);
  _content->SetActive(state == State::Content);
  _errorObject->SetActive(state == State::Error);
  _noInternetObject->SetActive(state == State::NoInternet);
}

void SheetLeaderboard::ShowRegion() {
  // Empty until the country is known.
  _titleRegionTxt->SetText(IpCountry::Alpha3());
}

void SheetLeaderboard::ShowBoard(LeaderboardView view) {
  // The country may have become known during the wait, so the tab's text is set again.
  ShowRegion();
  ShowState(State::Content);
  // The id and the entries must both be in place before the reload, as CellAt compares each row's
  // UserId with `_myUserId`.
  _myUserId = view.Me.UserId;
  _entries = std::move(view.Entries);
  _myRow->SetDataCurrentPlayer(view.Me);
  _scroller->Reload();
}

}  // namespace zv
