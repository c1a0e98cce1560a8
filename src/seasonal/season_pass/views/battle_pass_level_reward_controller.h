#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace zv {

class BattlePassRewardUI;
class BonusBankUI;
class PreviewItemRewardUI;
class ScrollView;

/// The pass's list, filling its node: a row of two rewards for each level, either side of a bar that runs down to the
/// level reached, and the bonus bank at the end. What lies ahead is dimmed.
class BattlePassLevelRewardController final : public Component {
 public:
  /// Makes the rows. The list stands still until `EnableScroll`.
  void Initialize();
  void EnableScroll();
  Task<> ScrollToTop(float seconds);
  /// Brings every cell's state and the bank up to date.
  void ReloadAllItem();
  /// Claims the cell's reward if it can, and otherwise opens or closes a chest's preview.
  void HandleOnClick(BattlePassRewardUI& cell);
  /// The free reward of level 0.
  BattlePassRewardUI& FirstCell() const { return *_cells.at(0); }

 private:
  void Build() override;
  void AddTracks(float length);
  void AddRow(int level);
  void AddLockedOverlay(int level, float length);
  void AddProgressBar(int level);
  void AddLevelMarker(int level, bool reached);
  void HandleOnShowPreview(BattlePassRewardUI& cell);
  void HandleOnHidePreview();

  Ref<ScrollView> _scroll;
  std::vector<Ref<BattlePassRewardUI>> _cells;
  Ref<BonusBankUI> _bonusBankUI;
  Ref<PreviewItemRewardUI> _previewRewardUI;
  Ref<BattlePassRewardUI> _previewed;
};

}  // namespace zv
