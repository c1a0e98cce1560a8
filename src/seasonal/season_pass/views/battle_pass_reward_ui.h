#pragma once

#include <functional>

#include "campaign/resources/item_reward.h"
#include "seasonal/season_pass/battle_pass_service.h"

namespace zv {

/// One reward of the pass's list, with its lock, its tick or its call to claim.
class BattlePassRewardUI final : public Component {
 public:
  BattlePassRewardUI(int level, bool isPremium) : _level(level), _isPremium(isPremium) {}

  bool IsPremium() const { return _isPremium; }

  /// A tap reports the cell's level, track and preview point to `onClickClaim`.
  void Initialize(const ResourceItem& item, BattlePassRewardState state,
                  std::function<void(int level, bool isPremium, const Node& anchor)> onClickClaim);
  void LoadValue(const ResourceItem& item);
  void SetStateReward(BattlePassRewardState state);
  /// Lifts the cell above the list's overlays, or puts it back.
  void SetFocus(bool focus);
  void OnClickClaim();

 private:
  void Build() override;

  int _level;
  bool _isPremium;
  std::function<void(int, bool, const Node&)> _onClickClaim;
  Ref<ItemReward> _item;
  /// Where the chest's bubble points, and the claim's toast starts.
  Ref<Node> _previewPoint;
  Ref<Node> _lockObj;
  Ref<Node> _claimedObj;
  Ref<Node> _canClaimObj;
  Ref<Node> _glow;
};

}  // namespace zv
