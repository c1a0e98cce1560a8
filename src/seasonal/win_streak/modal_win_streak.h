#pragma once

#include <vector>

#include "engine/navigation/view.h"
#include "engine/ui/recycling_list.h"
#include "seasonal/win_streak/win_streak_reward_item.h"
#include "ui/service/view_types.h"

namespace zv {

class PreviewItemRewardUI;
class TimeRemainUI;
class WinStreakNextRewardProgressUI;

/// The streak's ladder of rewards, the first at the bottom. It only shows them: the lobby hands them out.
class ModalWinStreak final : public ModalOf<>, public IListSource {
  static constexpr int kNoPreview = -1;

  void Build() override;
  Task<> Initialize() override;
  void DidEnter() override;

  int CellCount() const override { return static_cast<int>(_rewardDataList.size()); }
  float CellSize(int) const override { return WinStreakRewardItem::kHeight; }
  Component& CellAt(RecyclingList& list, int index) override;

  void LoadRewards();
  void JumpToNextReward();
  void TogglePreview(int rewardIndex, const Node& pivot);
  void HidePreview();

  Ref<WinStreakNextRewardProgressUI> _nextRewardProgressUI;
  Ref<PreviewItemRewardUI> _previewItemRewardUI;
  Ref<TimeRemainUI> _timeRemainUI;
  Ref<RecyclingList> _rewardScroller;
  /// From the top down.
  std::vector<WinStreakRewardItemData> _rewardDataList;
  int _currentPreviewIndex = kNoPreview;
};

template <>
struct ViewBinding<ModalType::modal_win_streak> : Binds<ModalWinStreak> {};

}  // namespace zv
