#pragma once

#include <functional>

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class IWinStreakStrip;
class HeartContainer;
namespace kit {
class LabelButton;
class Plaque;
}  // namespace kit

struct ModalLoseData {
  int currentLevel = 0;
  Action onRetry;
  /// Gets the price. The popup stays after this and after `onWatchAd`: the owner closes it once the hearts are there.
  std::function<void(int)> onRefill;
  Action onWatchAd;
  Action onQuit;
  int refillPrice = 0;
};

/// A lost level: the hearts that are left, and the ways to go on. It follows the hearts while it is open.
class ModalLose final : public ModalOf<ModalLoseData> {
  void Build() override;
  void BuildHearts(Node& well);
  void BuildButtons(Node& content);
  Task<> Initialize(ModalLoseData args) override;
  void DidEnter() override;

  void ShowData();
  void OnClickTryAgain();
  void OnClickRefill();
  void OnClickAd();
  void OnClickQuit();
  void CloseModal();
  /// Runs the choice, then closes, unless the choice took the popup with it.
  void Leave(const Action& choice);

  ModalLoseData _data;
  Ref<kit::Plaque> _title;
  Ref<Node> _infinityHeart;
  Ref<Node> _normalHeart;
  Ref<HeartContainer> _heartContainer;
  Ref<Node> _tryAgainBtn;
  Ref<Node> _holderRefill;
  Ref<kit::LabelButton> _refilBtn;
  Ref<Node> _adBtn;
  Ref<IWinStreakStrip> _currentWinStreakUI;
};

template <>
struct ViewBinding<ModalType::modal_lose> : Binds<ModalLose> {};

}  // namespace zv
