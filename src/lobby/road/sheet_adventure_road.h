#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/recycling_list.h"
#include "lobby/road/adventure_road_geometry.h"
#include "lobby/road/chest_swing.h"
#include "ui/service/view_types.h"
#include "ui/tabs/tab_sheet.h"

namespace zv {

class AdventureMilestoneCell;
class Image;
class PreviewItemRewardUI;
class Text;

/// The adventure road's tab. On entering it moves the marker up to the player's level, claims what that passes, and
/// hands the card of a newly won background to the main menu.
class SheetAdventureRoad final : public TabSheet, public IListSource {
 public:
  /// For the next entry only; any other counts as a tap on the tab.
  void SetNextClaimSource(AdventureClaimSource source) { _nextClaimSource = source; }
  /// The milestone in view that is nearest to the middle, or null.
  AdventureMilestoneCell* TryGetVisibleCard() const;

  int CellCount() const override { return _road.Count(); }
  float CellSize(int index) const override { return _road.CellSize(index); }
  Component& CellAt(RecyclingList& list, int index) override;

  /// How far the track runs on past the first and the last cell.
  float trackEndExtension = 2000;
  /// The marker rests at this fraction of the window from its top, but with at least this much room below it.
  float markerViewportOffset = 0.655f;
  float markerMinBottomSpace = 810;
  float markerMoveDelay = 0.35f;
  /// The marker's and the scroll's speed, and the bounds of one move, in seconds.
  float markerMoveSpeed = 1500;
  float markerMoveMinDuration = 0.6f;
  float markerMoveMaxDuration = 2.5f;
  float scrollOvershoot = 70;
  float scrollSettleDuration = 0.3f;
  static constexpr float PassSoundInterval = 0.1f;

 private:
  static constexpr int kNoNode = -1;

  void Build() override;
  void WillEnter() override;
  void DidEnter() override;
  void OnLateUpdate() override;

  void ReloadRoad();
  int FindForceNodeId() const;
  void RefreshVisibleCells();
  void SetMarkerLevel(int level);
  float ScrollPositionOf(float marker) const;
  void UpdateScrollVisuals();

  void UseBackground(AdventureBackgroundType background);
  void OnChestClick(const AdventureNodeCsv& node, const Node& pivot);
  void HidePreview();

  Task<> PlayClaimFlow();
  Task<> MoveMarker(int toLevel);
  void PlaceMovingMarker(float y, float scrollPosition);
  void OnRewardsClosed();
  Task<> PlayForcedBackgroundFlow();
  Task<> ScrollToCard(int index);
  float MoveDuration(float distance) const;
  float Overshoot(float from, float to) const;
  Task<> TweenScroll(float to, float seconds, Ease ease);

  Ref<RecyclingList> _scroller;
  Ref<Image> _mapLoop;
  Ref<Node> _markerClip;
  Ref<Node> _levelMarker;
  Ref<Text> _levelMarkerTxt;
  Ref<PreviewItemRewardUI> _preview;

  AdventureRoadGeometry _road;
  float _markerContentY = 0;
  int _markerLevel = 0;
  /// The next cell that the moving marker will pass, and the next that the player will reach.
  int _nextPassIndex = -1;
  int _nextNodeIndex = -1;
  int _previewNodeId = kNoNode;
  /// The milestone whose background is about to take over the lobby.
  int _forceNodeId = kNoNode;
  float _lastContentY = 0;
  ChestSwing _chestSwing;
  AdventureClaimSource _claimSource = AdventureClaimSource::tab_click;
  AdventureClaimSource _nextClaimSource = AdventureClaimSource::tab_click;
};

template <>
struct ViewBinding<SheetType::sheet_adventure_road> : Binds<SheetAdventureRoad> {};

}  // namespace zv
