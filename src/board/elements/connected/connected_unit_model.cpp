/*
 * Draws the ropes of one group and animates their breaking. `Apply` takes the rows and makes sure
 * each has a rope, `Layout` follows the bodies on every late update, and ropes that finish
 * breaking become spares. `_rowRopes[i]` belongs to `_rowBodies[i]`, with the spares behind, so
 * code that removes a row must erase from both lists at the same index.
 */
#include "board/elements/connected/connected_unit_model.h"

#include <algorithm>
#include <functional>

#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "ui/audio/audio_utils.h"

namespace zv {

namespace {

constexpr float kShortestLink = 0.0001f;

}  // namespace

// The tie sits at the mean of the row's remaining bodies and takes the scale of the one largest in
// x: bodies at x 1 and 3 put it at 2. A row with none left keeps its old place.
void ConnectedUnitModel::PlaceRope(Node& rope, const Row& row) const {
  Vec2 sum{0};
  Vec3 scale{0};
  int count = 0;
  for (const Ref<Node>& body : row) {
    if (!body) continue;
    sum += Vec2(body->Position());
    if (count++ == 0 || body->LocalScale().x > scale.x) scale = body->LocalScale();
  }
  if (count == 0) return;
  rope.SetPosition(sum / static_cast<float>(count));
  rope.SetLocalPosition(rope.LocalPosition() + Vec3(0, _ropeYOffset, 0));
  rope.SetLocalScale(scale * _ropeScaleMultiplier);
}

void ConnectedUnitModel::Build() {
  _midRope = AddSpritePart(GetNode(), "link", "Elements/rope_link", ElementOrder::kRope);
  _midRope->drawMode = SpriteDrawMode::Sliced;
}

void ConnectedUnitModel::Apply(std::vector<Row> rowBodies) {
  _rowBodies = std::move(rowBodies);
  GetNode().SetActive(true);
  _midRope->GetNode().SetActive(ActiveRows() > 1);
  while (_rowRopes.size() < _rowBodies.size()) {
    Rig& rope = AddRigPart(GetNode(), "rope", "rope", ElementOrder::kRope + 1);
    rope.SetSortingLayer(_midRope->SortingLayerName());
    _rowRopes.emplace_back(rope);
  }
  ReloadSortingRenderers();
  for (std::size_t i = 0; i < _rowRopes.size(); ++i) {
    _rowRopes[i]->GetNode().SetActive(i < _rowBodies.size());
    _rowRopes[i]->Play(AnimIdle, true);
  }
  Layout();
}

void ConnectedUnitModel::Layout() {
  for (int i = 0; i < ActiveRows(); ++i) PlaceRope(_rowRopes[i]->GetNode(), _rowBodies[i]);
  if (ActiveRows() < 2) return;
  // The last active row's rope, not the last in the list, which may be a spare.
  StretchMidRope(_rowRopes.front()->GetNode().LocalPosition(), _rowRopes[ActiveRows() - 1]->GetNode().LocalPosition());
}

void ConnectedUnitModel::StretchMidRope(Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  _midRope->GetNode().SetLocalPosition((from + to) / 2.0f);
  // Points the link's up axis along the line; a line straight up gives 90 - 90 = 0. Ends that
  // nearly coincide have no usable direction, so the old angle stays.
  if (length > kShortestLink) _midRope->GetNode().SetLocalRotation(AngleOf(to - from) - 90);
  _midRope->SetSize({_midRope->Size().x, std::max(0.0f, length - _midRopeLengthOffset)});
}

void ConnectedUnitModel::BreakRows(std::vector<int> ropeIndices) {
  if (ropeIndices.empty()) return;
  AudioUtils::PlaySound(SoundEffectName::rope_break).Forget();
  // Highest first, so an erase leaves the smaller indices valid: for 0 and 2, rope 2 goes before
  // rope 0.
  std::ranges::sort(ropeIndices, std::greater{});
  // An index names a rope as it stood before any of them went; a spare past the rows breaks too.
  for (const int index : ropeIndices) {
    if (index < 0 || index >= std::ssize(_rowRopes)) continue;
    Rig& rope = *_rowRopes[index];
    _rowRopes.erase(_rowRopes.begin() + index);
    if (index < std::ssize(_rowBodies)) _rowBodies.erase(_rowBodies.begin() + index);
    BreakRope(rope);
  }
}

void ConnectedUnitModel::BreakRope(Rig& rope) {
  _breakingRopes.emplace_back(rope);
  if (!rope.Play(AnimBreak, false, [this, &rope] { MakeSpare(rope); })) MakeSpare(rope);
}

void ConnectedUnitModel::MakeSpare(Rig& rope) {
  std::erase(_breakingRopes, &rope);
  rope.Stop();
  rope.GetNode().SetActive(false);
  // Joins at the end, so the ropes of the remaining rows keep their indices.
  _rowRopes.emplace_back(rope);
}

void ConnectedUnitModel::PlayBreakThenReset(Action onDone) {
  while (!_breakingRopes.empty()) MakeSpare(*_breakingRopes.back());
  AudioUtils::PlaySound(SoundEffectName::rope_break).Forget();
  // With no rows, `Layout` stops moving the ropes while they break.
  _rowBodies.clear();
  _midRope->GetNode().SetActive(false);

  // Done once every rope that breaks has finished.
  auto pending = std::make_shared<int>(0);
  const auto finish = std::make_shared<Action>([this, onDone = std::move(onDone)] {
    // The reset comes first, so `onDone` can apply the rope again without having it wiped.
    ResetForPool();
    if (onDone) onDone();
  });
  for (const Ref<Rig>& rope : _rowRopes) {
    if (!rope->GetNode().IsActiveSelf()) continue;
    const bool started = rope->Play(AnimBreak, false, [pending, finish] {
      if (--*pending == 0) (*finish)();
    });
    // Counts the clips that really started: with two, the second to end finishes the break.
    if (started) ++*pending;
  }
  // No clip started, so nothing else would call `finish`.
  if (*pending == 0) (*finish)();
}

void ConnectedUnitModel::ResetForPool() {
  while (!_breakingRopes.empty()) MakeSpare(*_breakingRopes.back());
  for (const Ref<Rig>& rope : _rowRopes) {
    rope->Stop();
    rope->GetNode().SetActive(false);
  }
  _rowBodies.clear();
  SetSorting(SortingLayer::kDefault);
  GetNode().SetActive(false);
}

}  // namespace zv
