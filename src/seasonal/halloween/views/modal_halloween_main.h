#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class HalloweenBoardView;
class HalloweenCandyBubble;
class HalloweenCharacterView;
class HalloweenStageBar;
class HalloweenStageChestView;
class PreviewItemRewardUI;
class Text;
struct Sprite;
class TimeRemainUI;

/// The candy hunt's screen. Opening it enters the season; taps spend dusters on the board and open the stages' chests.
class ModalHalloweenMain final : public ModalOf<> {
 public:
  /// Closes this screen and whatever is open above it.
  void OnCloseClicked();
  void OpenInfoModal();
  void OpenHalloweenOffer();

  /// The frame of the first and the last chest's preview, whose tail sits `edgePreviewTailOffset` from its right
  /// end; none keeps the usual frame.
  const Sprite* edgePreviewSprite = nullptr;
  float edgePreviewTailOffset = 75.5f;
  /// Between a board's last cover and its guide's leaving.
  float stageClearDelay = 0.6f;

 private:
  static constexpr int kNoPreview = -1;

  void Build() override;
  void BuildScene(Node& page);
  void BuildCompleted(Node& page);
  void BuildDusterCounter(Node& page);
  Task<> Initialize() override;
  void DidEnter() override;

  void ShowStage();
  void RefreshDusterCount();
  void RefreshBuyDusterBtn();
  void RefreshStageBar();
  void OnBundlePurchased();

  void OnCellClicked(int x, int y);
  Task<> CollectCandyAsync(int itemIndex);
  Task<> PlayStageClearAsync(Task<> collect);

  void OnChestClicked(HalloweenStageChestView& chest);
  void ClaimStage(int stage);
  void SetPreviewFrame(int stage);
  void HidePreview();

  Ref<HalloweenBoardView> _boardView;
  Ref<HalloweenCandyBubble> _candyBubble;
  Ref<HalloweenCharacterView> _characterView;
  Ref<HalloweenStageBar> _stageBar;
  Ref<PreviewItemRewardUI> _preview;
  Ref<TimeRemainUI> _timeRemainUI;
  Ref<Text> _dusterCountTxt;
  Ref<Node> _buyDusterBtn;
  Ref<Node> _completedObj;
  Ref<Node> _blockRayCast;
  int _previewStage = kNoPreview;
};

template <>
struct ViewBinding<ModalType::modal_halloween_main> : Binds<ModalHalloweenMain> {};

}  // namespace zv
