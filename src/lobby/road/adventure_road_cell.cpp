/*
 * Gives the road's cells their shared track, fill and divider, and shows on them how much of the
 * cell is travelled. SetNode runs the subclass's RefreshCellView last, after the node and the fill
 * are in place.
 */
#include "lobby/road/adventure_road_cell.h"

#include "engine/tween/tweens.h"
#include "ui/kit/basics.h"

namespace zv {
namespace {

/// Spans the cell's height, and reaches `up` and `down` beyond.
void Extend(Node& track, float up, float down) { track.SetSizeDelta({track.SizeDelta().x, up + down}).At(0, -down); }

Node& AddTrack(Node& cell, std::string name, std::string_view art) {
  const Sprite* sprite = Art(art);
  Node& track = cell.AddChild(std::move(name)).SetAnchors(anchor::kBottom, anchor::kTop).SetPivot(anchor::kBottom);
  track.SetSizeDelta({sprite->size.x, 0}).Add<Image>(sprite, ImageMode::Simple);
  return track;
}

}  // namespace

void AdventureRoadCell::Build() {
  _divider = kit::Picture(GetNode(), "divider", "Adventure/divider_locked");
  _track = AddTrack(GetNode(), "track", "Adventure/track");
  _trackFill = AddTrack(GetNode(), "track_fill", "Adventure/track_fill");
  content = GetNode().AddChild("content");
}

void AdventureRoadCell::SetNode(const AdventureNodeCsv& node, float fill) {
  _roadNode = node;
  SetFill(fill);
  // Cells are reused, so a bounce begun for another node must not go on scaling this one.
  _passBounce.Stop();
  content->SetLocalScale(1);
  RefreshCellView();
}

void AdventureRoadCell::SetFill(float fill) {
  // The top anchor is the fraction itself, so 0.25 lights the lowest quarter of a cell of either
  // size.
  _trackFill->SetAnchors(anchor::kBottom, {0.5f, fill});
  _divider->SetSprite(Art(fill >= 0.5f ? "Adventure/divider_reached" : "Adventure/divider_locked"));
}

void AdventureRoadCell::SetTrackExtension(float up, float down) {
  Extend(*_track, up, down);
  // The fill gets no upward extension, as its top marks the travelled part.
  Extend(*_trackFill, 0, down);
}

void AdventureRoadCell::PlayPassBounce() { _passBounce = tween::PunchScale(*content, 0.16f, 0.4f, 5); }

}  // namespace zv
