#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/ui/recycling_list.h"

namespace zv {

class Text;
namespace kit {
class LabelButton;
}

/// Shows the log in the game. It stays out of sight until the developer code brings up its popup: a small counter of
/// lines and errors, which opens the console.
class DebugConsole final : public Component, public IListSource {
 public:
  static constexpr const char* kAssetKey = "debug_console";

  /// Null until start-up has made it.
  static DebugConsole* Instance();

  bool IsPopupVisible() const { return _isPopupVisible; }
  /// Hiding the popup closes the console too.
  void SetPopupVisible(bool visible);
  /// A developer view as wide as a narrow screen would cover the popup's edge: it keeps the popup out of sight while it
  /// shows.
  void SetPopupCovered(bool covered);

 private:
  enum Severity { kInfo, kWarning, kError, kSeverityCount };
  struct Row {
    Severity severity;
    std::string text;
    /// Measured when the row is first listed.
    float height = 0;
  };
  class Cell;

  void Build() override;
  void OnLateUpdate() override;
  void BuildPopup(Node& parent);
  void BuildWindow(Node& parent);
  void SetOpen(bool open);
  void Append(const LogLine& line);
  void Clear();
  void ToggleFilter(Severity severity);
  void RefreshCounts();
  void RefreshList();

  int CellCount() const override { return static_cast<int>(_listed.size()); }
  float CellSize(int index) const override { return _listed.at(index).height; }
  Component& CellAt(RecyclingList& list, int index) override;

  std::deque<Row> _rows;
  /// The rows that passed the filters at the last refresh.
  std::vector<Row> _listed;
  int _counts[kSeverityCount] = {};
  bool _isShown[kSeverityCount] = {true, true, true};
  bool _isPopupVisible = false;
  bool _isPopupCovered = false;
  bool _isStale = true;

  Ref<Node> _popup;
  Ref<Node> _window;
  Ref<RecyclingList> _list;
  Ref<Text> _ruler;
  Ref<Text> _popupCounts;
  Ref<kit::LabelButton> _filters[kSeverityCount];
};

}  // namespace zv
