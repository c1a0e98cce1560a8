/*
 * Shows the road as a list of reused cells with a level marker laid over it. WillEnter rebuilds
 * the geometry and puts the marker where the last claim left it. DidEnter then starts the claim
 * flow, which moves the marker, claims the reached nodes, shows their rewards and, once these are
 * closed, scrolls to a forced milestone and publishes its card. _markerContentY holds the marker's
 * place in content coordinates; the fills, the clip and the scroll position follow from it, so it
 * has to be set before the cells or visuals are refreshed.
 */
#include "lobby/road/sheet_adventure_road.h"

#include "analytics/firebase_tracker.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/safe_area.h"
#include "lobby/adventure/adventure_messages.h"
#include "lobby/adventure/adventure_service.h"
#include "lobby/menu/lobby_cover.h"
#include "lobby/menu/lobby_layout.h"
#include "lobby/road/adventure_milestone_cell.h"
#include "lobby/road/adventure_reward_cell.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/service/developer_views.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

AdventureService& Adventure() { return PlayerService::AdventureService(); }

/// Tells the main menu to take no taps for as long as it lives.
class ClaimFlowScope {
 public:
  ClaimFlowScope() { WorldMessenger::Pub(AdventureClaimFlowMessage{.IsPlaying = true}); }
  // A copy would publish the end of the flow a second time, while the flow still runs.
  ClaimFlowScope(const ClaimFlowScope&) = delete;
  ~ClaimFlowScope() { WorldMessenger::Pub(AdventureClaimFlowMessage{.IsPlaying = false}); }
};

}  // namespace

void SheetAdventureRoad::Build() {
  Node& node = GetNode();
  node.Add<PointerListener>().OnClick.Connect(this, &SheetAdventureRoad::HidePreview);
  _mapLoop = node.AddChild("map").Stretch().Add<Image>(Art("AdventureMap/map"), ImageMode::Tiled);

  _scroller = node.AddChild("road").Stretch().Add<RecyclingList>();
  // ContentLength counts the same inset. If the two differed, ScrollPositionOf would clamp to
  // another end than the list's.
  _scroller->paddingEnd = AdventureRoadGeometry::kBottomInset;
  _scroller->SetSource(*this);
  // The preview points at a chest that moves with the road, so a scroll closes it.
  _scroller->OnValueChanged.Connect(this, [this](float) {
    UpdateScrollVisuals();
    HidePreview();
  });

  _markerClip = node.AddChild("marker_clip").Stretch();
  _markerClip->Add<ClipMask>();
  _levelMarker = kit::Picture(*_markerClip, "marker", "Adventure/marker").Anchor(anchor::kTop).GetNode();
  _levelMarkerTxt = kit::Label(*_levelMarker, "level", {}, kit::kButton).At(52, 2).Sized(140, 84);

  Node& safe = node.AddChild("safe_area");
  safe.Add<SafeArea>();
  // A shelf under the title, as the other tabs have, so that the cards pass under it rather than peek out around the
  // title. Its ends reach past the screen's edges.
  constexpr float kShelfHeight = 290;
  // Sideways this adds 40 at each end. Upwards, the bottom edge lies 290 below the safe area's top
  // and the plate is 370 tall, so it reaches 80 above it.
  constexpr float kShelfReach = 80;
  kit::Picture(safe, "shelf", "Kit/plate_wood")
      .Anchor(anchor::kTop)
      .SetPivot(anchor::kBottom)
      .GetNode()
      .SetAnchors(anchor::kTopLeft, anchor::kTopRight)
      .SetSizeDelta({kShelfReach, kShelfHeight + kShelfReach})
      .At(0, -kShelfHeight);
  kit::Ribbon(safe, "title", Localized("adventure_title"), kit::Tone::Blue).Anchor(anchor::kTop).At(0, -130);
  // For the tools that need a card of the road in sight.
  developer_views::Place(safe, developer_views::kCheatButton, "cheats")
      .Anchor(anchor::kBottomLeft)
      .At(lobby_layout::kCheatsButtonX, lobby_layout::kCheatsButtonY);

  _preview = node.AddChild("preview").Add<PreviewItemRewardUI>();
  HidePreview();
}

void SheetAdventureRoad::WillEnter() {
  _claimSource = std::exchange(_nextClaimSource, AdventureClaimSource::tab_click);
  HidePreview();
  ReloadRoad();
}

void SheetAdventureRoad::DidEnter() {
  // Asked again here, because ReloadRoad may just have claimed the reached nodes without a flow.
  if (Adventure().HasClaimableNode()) PlayClaimFlow().Forget();
}

void SheetAdventureRoad::OnLateUpdate() {
  const float position = _scroller->Position();
  // A scroll of 20 in a frame of 1/60 s is a speed of 1200, which asks for a lean of 0.006 * 1200
  // = 7.2 degrees.
  _chestSwing.Step(position - std::exchange(_lastContentY, position), Time::Delta(TimeMode::Real));
  for (auto* cell : _scroller->VisibleCells<AdventureMilestoneCell>()) cell->SetChestAngle(_chestSwing.Angle());
}

void SheetAdventureRoad::ReloadRoad() {
  AdventureService& adventure = Adventure();
  _road = AdventureRoadGeometry(adventure.Nodes());
  _forceNodeId = FindForceNodeId();

  const int level = adventure.CurrentLevel();
  int startLevel = adventure.HasClaimableNode() ? adventure.LastClaimedLevel() : level;
  // Positions are compared rather than levels, since all levels between two nodes share one. With
  // nodes at 5 and 10, going from 6 to 8 moves nothing, and the marker shows 8 at once.
  if (_road.MarkerPosition(startLevel) == _road.MarkerPosition(level)) {
    // With nothing to move and nothing to show, a claim needs no ceremony.
    if (_forceNodeId == kNoNode && !adventure.HasClaimableReward()) adventure.ClaimReachedNodes(_claimSource);
    startLevel = level;
  }
  SetMarkerLevel(startLevel);
  // CellAt reads this for the fill, _nextNodeIndex for the glow and _chestSwing for the chest's
  // angle, so all three are set before the list reloads.
  _markerContentY = _road.MarkerPosition(startLevel);
  // Taken from the real level, so the glow is already on the coming goal while the marker still
  // has to travel.
  _nextNodeIndex = _road.NextNodeIndex(level);
  _chestSwing = {};

  _scroller->Reload(ScrollPositionOf(_markerContentY));
  // Otherwise the jump to the new position would reach the chests as a very fast scroll on the
  // next late update.
  _lastContentY = _scroller->Position();
  UpdateScrollVisuals();
}

int SheetAdventureRoad::FindForceNodeId() const {
  const AdventureService& adventure = Adventure();
  const AdventureNodeCsv* milestone = adventure.TryGetForceMilestone();
  if (!milestone) return kNoNode;
  // Both sides go through GetBackground, so two types that resolve to the same background count as
  // the same, and nothing is forced.
  const bool isShown =
      adventure.GetBackground(milestone->background) == adventure.GetBackground(adventure.DisplayedBackground());
  return isShown ? kNoNode : milestone->nodeId;
}

Component& SheetAdventureRoad::CellAt(RecyclingList& list, int index) {
  const AdventureNodeCsv& node = _road.NodeAt(index);
  AdventureRoadCell* cell = nullptr;
  if (node.IsMilestone()) {
    auto& milestone = list.TakeCell<AdventureMilestoneCell>();
    milestone.onUse = Bind(this, &SheetAdventureRoad::UseBackground);
    milestone.onChest = Bind(this, &SheetAdventureRoad::OnChestClick);
    milestone.lockHeld = node.nodeId == _forceNodeId;
    milestone.SetChestAngle(_chestSwing.Angle());
    cell = &milestone;
  } else {
    auto& reward = list.TakeCell<AdventureRewardCell>();
    reward.SetGlow(index == _nextNodeIndex);
    cell = &reward;
  }
  // The zeros matter too: a reused cell may still carry the extension from an end of the road. A
  // road of one cell gets both extensions.
  cell->SetTrackExtension(index == 0 ? trackEndExtension : 0, index == CellCount() - 1 ? trackEndExtension : 0);
  // This comes last because it refreshes the view, which should see the values set above.
  cell->SetNode(node, _road.CellFill(index, _markerContentY));
  return *cell;
}

void SheetAdventureRoad::RefreshVisibleCells() {
  for (auto* cell : _scroller->VisibleCells<AdventureRoadCell>()) cell->RefreshCellView();
}

AdventureMilestoneCell* SheetAdventureRoad::TryGetVisibleCard() const {
  if (!IsActiveAndEnabled()) return nullptr;
  // The window's middle in content coordinates. The nearest milestone is sought on the whole road,
  // so it may lie outside the window and have no visible cell.
  const int nearest = _road.NearestMilestone(_scroller->Position() + _scroller->ViewportLength() / 2);
  return static_cast<AdventureMilestoneCell*>(_scroller->VisibleCell(nearest));
}

void SheetAdventureRoad::SetMarkerLevel(int level) {
  _markerLevel = level;
  _levelMarkerTxt->SetText(std::to_string(level));
}

float SheetAdventureRoad::ScrollPositionOf(float marker) const {
  const float viewport = _scroller->ViewportLength();
  // A window of 2000 allows min(1310, 1190) = 1190 above the marker, so a marker at 5000 scrolls
  // to 3810. In a window of 2400 the fraction wins, with 1572.
  const float fromTop = std::min(viewport * markerViewportOffset, viewport - markerMinBottomSpace);
  // The inner max keeps the bounds in order when the road is shorter than the window.
  return Clamp(marker - fromTop, 0.0f, std::max(_road.ContentLength() - viewport, 0.0f));
}

void SheetAdventureRoad::UpdateScrollVisuals() {
  const float position = _scroller->Position();
  // The marker goes under the nearest card.
  float topInset = 0;
  float bottomInset = 0;
  // Only the milestone nearest to the marker matters. The clip is cut at the card's lower edge
  // when the marker is below its centre, else at its upper edge.
  if (const int card = _road.NearestMilestone(_markerContentY); card >= 0) {
    const float center = _road.CellCenter(card) - position;
    if (_markerContentY > _road.CellCenter(card)) {
      topInset = std::max(center + AdventureRoadGeometry::kCardBottom, 0.0f);
    } else {
      bottomInset = std::max(_scroller->ViewportLength() - (center - AdventureRoadGeometry::kCardTop), 0.0f);
    }
  }
  _markerClip->Stretch(0, topInset, 0, bottomInset);
  // The marker hangs from the clip's top, so the inset is added back. With the marker at 900, a
  // card centred at 400 and a scroll of 300, the inset is 436 and the offset -164, which puts the
  // marker 600 below the window's top, as 900 - 300 should.
  _levelMarker->At(0, position - _markerContentY + topInset);

  const Vec2 tile = _mapLoop->GetSprite()->size;
  const float scale = GetNode().Size().x / tile.x;
  _mapLoop->SetDetailScale(scale);
  // The offset counts in tiles. A tile of 512 by 512 on a sheet 1024 wide has scale 2, so a scroll
  // of 1024 shifts the map by exactly one tile.
  _mapLoop->SetTileOffset({0, position / (tile.y * scale)});
}

void SheetAdventureRoad::UseBackground(AdventureBackgroundType background) {
  AudioUtils::PlaySound(SoundEffectName::ui_whoosh).Forget();
  Adventure().SelectBackground(background, AdventureBackgroundAction::use);
  // Cells out of sight need no call, as SetNode refreshes them when they are bound again.
  RefreshVisibleCells();
}

void SheetAdventureRoad::OnChestClick(const AdventureNodeCsv& node, const Node& pivot) {
  constexpr float kTailFromRight = 110;
  // A second tap on the same chest closes its preview, while a tap on another refills it.
  // HidePreview clears the id, so the next tap opens it again.
  if (_previewNodeId == node.nodeId) return HidePreview();
  const std::vector<ResourceItem> rewards = Adventure().GetNodeRewards(node);
  _preview->GetNode().SetActive(true);
  _preview->InitData(rewards, pivot);
  _preview->SetTailFrame(nullptr, kTailFromRight, false);
  _preview->ResizeWidth(static_cast<int>(rewards.size()));
  _previewNodeId = node.nodeId;
  FirebaseTracker::LogButtonClick("main_menu", "adventure", std::to_string(node.nodeId));
}

void SheetAdventureRoad::HidePreview() {
  _preview->GetNode().SetActive(false);
  _previewNodeId = kNoNode;
}

Task<> SheetAdventureRoad::PlayClaimFlow() {
  {
    // Without rewards the scope ends with this block, before OnRewardsClosed can start the forced
    // flow with a scope of its own.
    const ClaimFlowScope playing;
    co_await UntilLobbyIsUncovered(DestroyToken());
    co_await MoveMarker(Adventure().CurrentLevel());
    if (auto rewards = Adventure().ClaimReachedNodes(_claimSource); !rewards.empty()) {
      const Action onClaim = Bind(this, [this] {
        AudioUtils::PlaySound(SoundEffectName::ui_battlepass_key_get).Forget();
        RefreshVisibleCells();
      });
      co_await UIService::ShowRewards(
          std::move(rewards), {.onClosePopup = Bind(this, &SheetAdventureRoad::OnRewardsClosed), .onClaim = onClaim});
      co_return;
    }
  }
  // Reached nodes may give nothing. No popup opens then, so the refresh and the closing step that
  // its callbacks would run are done here.
  RefreshVisibleCells();
  OnRewardsClosed();
}

Task<> SheetAdventureRoad::MoveMarker(int toLevel) {
  const Vec2 levels(_markerLevel, toLevel);
  const float fromY = _markerContentY;
  const float toY = _road.MarkerPosition(toLevel);
  if (fromY != toY) {
    co_await Delay(markerMoveDelay, DestroyToken());
    const float targetScroll = ScrollPositionOf(toY);
    const float overshoot = Overshoot(_scroller->Position(), targetScroll);
    // Found from the starting place before the tween runs, as PlaceMovingMarker counts it down
    // from there.
    _nextPassIndex = _road.NextPassIndex(fromY);
    AudioUtils::PlaySound(SoundEffectName::ui_battlepass_key_progress).Forget();
    co_await tween::Value(*this, 0, 1, MoveDuration(toY - fromY), [=, this](float t) {
      const float y = Lerp(fromY, toY, t);
      SetMarkerLevel(RoundToInt(Lerp(levels.x, levels.y, t)));
      // The overshoot grows with t, so the road ends beyond its target and the next tween brings
      // it back. For a target of 3810 reached from below, it runs to 3740 first.
      PlaceMovingMarker(y, ScrollPositionOf(y) + overshoot * t);
    }).Eased(Ease::InOutSine);
    co_await TweenScroll(targetScroll, scrollSettleDuration, Ease::OutSine);
  }
  // Also covers the case without a move, where two levels share a position and only the number
  // changes.
  SetMarkerLevel(toLevel);
}

void SheetAdventureRoad::PlaceMovingMarker(float y, float scrollPosition) {
  const auto cellAt = [this](int index) { return static_cast<AdventureRoadCell*>(_scroller->VisibleCell(index)); };
  // Set before the scroll below, which can bring in new cells and update the visuals, both of
  // which read it.
  _markerContentY = y;
  // One frame can pass several cells. Going from 700 to 100 passes the centres at 525 and 175, and
  // both bounce. A cell out of sight is counted as passed, but without bounce or sound.
  for (; _nextPassIndex >= 0 && y <= _road.CellCenter(_nextPassIndex); --_nextPassIndex) {
    AdventureRoadCell* passed = cellAt(_nextPassIndex);
    if (!passed) continue;
    passed->PlayPassBounce();
    AudioUtils::PlaySoundOnlyOne(SoundEffectName::ui_booster_to_ui, PassSoundInterval).Forget();
  }
  _scroller->SetPosition(scrollPosition);
  // Needed even when the scroll is held at an end of the road, since the marker itself has moved.
  UpdateScrollVisuals();
  for (auto* cell : _scroller->VisibleCells<AdventureRoadCell>())
    cell->SetFill(_road.CellFill(_road.IndexOf(cell->RoadNode().nodeId), y));
}

void SheetAdventureRoad::OnRewardsClosed() {
  if (_forceNodeId != kNoNode) PlayForcedBackgroundFlow().Forget();
}

Task<> SheetAdventureRoad::PlayForcedBackgroundFlow() {
  const ClaimFlowScope playing;
  const int index = _road.IndexOf(_forceNodeId);
  co_await ScrollToCard(index);
  // The message carries the card itself, so it is sent after the scroll and only if the cell is in
  // view.
  if (const auto* cell = static_cast<AdventureMilestoneCell*>(_scroller->VisibleCell(index)))
    WorldMessenger::Pub(AdventureBackgroundForcedMessage{cell->Card(), cell->RoadNode().background});
}

Task<> SheetAdventureRoad::ScrollToCard(int index) {
  const float from = _scroller->Position();
  // Centres the card, except near the ends of the road, where the scroll range stops it.
  const float target = Clamp(_road.CellCenter(index) - _scroller->ViewportLength() / 2, 0.0f, _scroller->ScrollSize());
  if (Approximately(from, target)) co_return;
  co_await TweenScroll(target + Overshoot(from, target), MoveDuration(target - from), Ease::InOutSine);
  co_await TweenScroll(target, scrollSettleDuration, Ease::OutSine);
}

float SheetAdventureRoad::MoveDuration(float distance) const {
  // The floor of 1 avoids a division by zero. At a speed of 1500, a distance of 1200 takes 0.8 s,
  // 350 is raised to 0.6 s and 6000 is cut to 2.5 s.
  const float speed = std::max(markerMoveSpeed, 1.0f);
  return Clamp(std::abs(distance) / speed, markerMoveMinDuration,
               std::max(markerMoveMinDuration, markerMoveMaxDuration));
}

float SheetAdventureRoad::Overshoot(float from, float to) const {
  if (Approximately(from, to)) return 0;
  // Gives the signed extra beyond `to`, shortened at the ends of the range. Moving up to 30, the
  // full 70 would lead to -40, so the result is -30.
  return Clamp(to + std::copysign(scrollOvershoot, to - from), 0.0f, _scroller->ScrollSize()) - to;
}

Task<> SheetAdventureRoad::TweenScroll(float to, float seconds, Ease ease) {
  co_await tween::Value(*this, _scroller->Position(), to, seconds, [this](float position) {
    _scroller->SetPosition(position);
  }).Eased(ease);
}

}  // namespace zv
