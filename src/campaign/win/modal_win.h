#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types/difficulty_type.h"
#include "engine/base/math.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class CurrencyUI;
class IWinStreakStrip;
class NewElementProgressView;
class WinRewardMultiplierView;

struct ModalWinData {
  /// One of these two runs when the coins have flown: the plain ones, or those doubled by an ad.
  Action onNextLevel;
  Action onClickAd;
  /// Already multiplied.
  int winCoin = 0;
  int coinMultiplier = 0;
  int dusterMultiplier = 0;
  bool canX2Coin = false;
  DifficultyType winDifficulty = DifficultyType::normal;
};

/// Closes a won level: shows what it earned and how near the next element is, and pays the coins, once.
class ModalWin final : public ModalOf<ModalWinData> {
  void Build() override;
  void BuildTitle();
  void BuildRewards();
  void BuildFooter();
  Task<> Initialize(ModalWinData args) override;
  void DidEnter() override;
  void DidExit() override;

  void ShowData();
  void UpdateNewElementProgress();
  void AdjustLayoutForNewElement(bool isShown);
  void CompleteRewardMultiplier();
  void OnClickNextLevel();
  void OnClickAd();
  /// The coins fly to the counter, and are paid when they have landed.
  void ShowCoinFly(int coins, const std::string& earnSource, const Action& onCollected);
  void OnCoinArrived(int coins);

  /// The bounce that draws the eye to the button to press.
  float _bounceDuration = 1;
  float _bounceInterval = 3;
  Vec2 _btnSquash{1.3f, 0.8f};

  ModalWinData _data;
  bool _isCollect = false;
  Ref<Node> _content;
  Ref<Node> _footer;
  Ref<Node> _iconCoin;
  Ref<Node> _adBtn;
  Ref<Node> _nextBtn;
  Ref<CurrencyUI> _coinCurrencyUI;
  Ref<WinRewardMultiplierView> _coinReward;
  Ref<WinRewardMultiplierView> _dusterReward;
  Ref<NewElementProgressView> _newElement;
  Ref<IWinStreakStrip> _currentWinStreak;

  /// The panel parts that close up the room of a hidden new-element group, each by its own shift: one list
  /// while the win-streak bar shows below them, another when it does not.
  std::vector<Ref<Node>> _noNewElementAdjustTargets;
  std::vector<float> _noNewElementPosYShifts;
  std::vector<float> _noNewElementPosYShifts_noevent;
  std::optional<std::vector<Vec2>> _adjustTargetPositions;
};

template <>
struct ViewBinding<ModalType::modal_win> : Binds<ModalWin> {};

}  // namespace zv
