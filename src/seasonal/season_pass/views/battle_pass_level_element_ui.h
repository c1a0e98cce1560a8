#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zv {

class BattlePassRewardUI;
class Node;

/// What a tap on a reward asks of the list: true when the reward was claimed.
using ClaimRewardHandler = std::function<bool(int level, bool isPremium, const Node& anchor)>;

/// One level of the pass's list: its free reward on the left, its premium one on the right, and between them the
/// anchor of its level marker.
class BattlePassLevelElementUI final : public Component {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 296;

  void Initialize(int level, ClaimRewardHandler handler);
  void LoadRewards();
  void LoadNormalReward();
  void LoadPremiumReward();
  /// The cells' states, over again.
  void ReloadRewards();
  void ReloadNormalReward();
  void ReloadPremiumReward();
  /// Taps the free reward for the player.
  void ClaimNormalReward();
  void SetFocusNormalReward(bool focus);

  int Level() const { return _level; }
  /// What the tutorial points at.
  Node& TutorialArea() const { return *_tutorialArea; }
  /// Where the level's marker sits.
  const Node& LevelAnchor() const { return *_levelAnchor; }

 private:
  void Build() override;
  void LoadReward(BattlePassRewardUI& cell);
  void OnClickReward(BattlePassRewardUI& cell, const Node& anchor);

  int _level = 0;
  ClaimRewardHandler _handler;
  Ref<Node> _tutorialArea;
  Ref<Node> _levelAnchor;
  Ref<BattlePassRewardUI> _normalRewardUI;
  Ref<BattlePassRewardUI> _premiumRewardUI;
};

}  // namespace zv
