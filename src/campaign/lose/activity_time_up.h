#pragma once

#include <array>
#include <functional>
#include <string>

#include "campaign/level/campaign_messages.h"
#include "engine/base/math.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class CanvasGroup;
class Image;
class IMiniPack;
class Text;
namespace kit {
class LabelButton;
}

struct ModalPathFullData {
  /// Runs once the offer has left, when a pack was bought in it.
  Action onPurchaseRevivePack;
  /// The player chose to go on. The owner takes the payment and closes the offer.
  std::function<void(bool byAds, ReviveType type, int popupId)> onContinute;
  /// Runs once the offer has left, when the player declined to the end.
  Action onCancel;
  int price = 0;
  std::string levelTracking;
};

ZV_ENUM(TimeUpType, NORMAL, LOSE_WIN_STREAK, LOSE_HEART, LOSE_BALLOON_RISE_STREAK);

/// The revive offer on a jammed path: for coins, for an ad or with a pack. A player who declines is told what the loss
/// will cost, one thing at a time. Holding a finger on the eye shows the board.
class ActivityTimeUp final : public ActivityOf<ModalPathFullData> {
  void Build() override;
  void BuildViews(Node& well);
  void BuildButtons(Node& content);
  void BuildHoldButton(Node& offer);
  Task<> Initialize(ModalPathFullData args) override;
  void WillExit() override { _isLeaving = true; }
  void DidExit() override;

  void InitView(TimeUpType type);
  void LoadButtonActions(ReviveType coinType, ReviveType adsType);
  int PopupId() const { return static_cast<int>(_timeUpType) + 1; }
  void LogClick(std::string_view name) const;
  void OnClickBuy();
  void OnClickAd();
  void Continue(bool byAds, ReviveType type);
  void OnClickClose();
  void HandleOnPurchaseRevivePack();
  void HandleOnCloseRewardPopup();
  void Leave();

  void OnHoldBegin();
  void OnHoldEnd();
  Routine PeekAfterHold();
  void OnHoldTriggered();
  void FadeTo(float alpha);

  /// The bounce that draws the eye to what the player can afford: the buy button, or else the packs.
  float _bounceDuration = 1;
  float _bounceInterval = 3;
  Vec2 _btnSquash{1.3f, 0.8f};
  Vec2 _packSquash{1.3f, 0.8f};
  ModalPathFullData _data;
  TimeUpType _timeUpType = TimeUpType::NORMAL;
  ReviveType _coinRevive = ReviveType::AddCapacity;
  ReviveType _adsRevive = ReviveType::AddCapacity;
  bool _isClose = false;
  bool _isPurchaseRevivePack = false;
  bool _isLeaving = false;
  RoutineHandle _hold;

  Ref<CanvasGroup> _canvasGroup;
  /// By `TimeUpType`.
  std::array<Ref<Node>, 4> _views;
  Ref<Node> _innerLeft;
  Ref<Node> _innerRight;
  Ref<Image> _addCappacityIcon;
  Ref<Text> _addCapacityText;
  Ref<Node> _buySlot;
  Ref<kit::LabelButton> _buyBtn;
  Ref<Node> _btnAds;
  Ref<IMiniPack> _miniPack;
  Ref<Node> _packs;
};

template <>
struct ViewBinding<ActivityType::activity_time_up> : Binds<ActivityTimeUp> {};

}  // namespace zv
