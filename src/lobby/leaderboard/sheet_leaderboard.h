#pragma once

#include "engine/ui/recycling_list.h"
#include "lobby/leaderboard/leaderboard_data.h"
#include "ui/service/view_types.h"
#include "ui/tabs/tab_sheet.h"

namespace zv {

class LeaderboardCellView;
class TabButtonController;
class Text;

/// The lobby's leaderboard tab. Every visit starts on the global board, and only the latest request changes what shows.
class SheetLeaderboard final : public ViewOf<TabSheet>, public IListSource {
 private:
  enum class State { Locked, Loading, Content, Error, NoInternet };

  void Build() override;
  void BuildContent(Node& body);
  void BuildTabs(Node& shelf);
  Task<> Initialize() override;
  void WillEnter() override;
  void WillExit() override;

  int CellCount() const override { return static_cast<int>(_entries.size()); }
  float CellSize(int index) const override;
  Component& CellAt(RecyclingList& list, int index) override;

  void SelectScope(LeaderboardScope scope);
  Task<> Refresh();
  void ShowState(State state);
  void ShowRegion();
  void ShowBoard(LeaderboardView view);

  Ref<Node> _notUnlockObject;
  Ref<Text> _notUnlockTxt;
  Ref<Node> _content;
  Ref<Text> _titleRegionTxt;
  Ref<RecyclingList> _scroller;
  Ref<LeaderboardCellView> _myRow;
  Ref<TabButtonController> _tabButton;
  Ref<Node> _loadingObject;
  Ref<Node> _errorObject;
  Ref<Node> _noInternetObject;

  std::vector<LeaderboardData> _entries;
  /// Never the global one between visits, so that selecting that one on entering refreshes.
  LeaderboardScope _scope = LeaderboardScope::Country;
  std::string _myUserId;
  int _requestVersion = 0;
};

template <>
struct ViewBinding<SheetType::sheet_leaderboard> : Binds<SheetLeaderboard> {};

}  // namespace zv
