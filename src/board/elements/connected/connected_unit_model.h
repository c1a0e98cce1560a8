#pragma once

#include <string_view>
#include <vector>

#include "board/elements/item_element_model.h"

namespace zv {

class Rig;
class SpriteRenderer;

/// The rope of one connected group: a tie across each row, which follows the animals, and a link from the first row to
/// the last.
class ConnectedUnitModel final : public ItemElementModel {
 public:
  static constexpr std::string_view AnimIdle = "idle";
  static constexpr std::string_view AnimBreak = "break";
  /// The bodies of the group's items in one row.
  using Row = std::vector<Ref<Node>>;

  /// The row at the gate comes first.
  void Apply(std::vector<Row> rowBodies);
  /// Breaks the ties at those positions among the rows. `Apply` the remaining rows afterwards.
  void BreakRows(std::vector<int> ropeIndices);
  /// `onDone` never runs when the rope is applied or reset meanwhile.
  void PlayBreakThenReset(Action onDone);
  void ResetForPool();
  int ActiveRows() const { return static_cast<int>(_rowBodies.size()); }

  /// How far a row's tie sits along the rope's up axis from the middle of its row (what our tie art is drawn for,
  /// across the animals' backs), and its scale over the row's, which the template sets for that art.
  float _ropeYOffset = -0.45f;
  Vec3 _ropeScaleMultiplier{1};
  /// Taken off the length of the link from the first row to the last.
  float _midRopeLengthOffset = 0;

 private:
  void Build() override;
  void OnLateUpdate() override { Layout(); }
  void Layout();
  void PlaceRope(Node& rope, const Row& row) const;
  void StretchMidRope(Vec2 from, Vec2 to);
  void BreakRope(Rig& rope);
  void MakeSpare(Rig& rope);

  Ref<SpriteRenderer> _midRope;
  /// Those beyond the rows are inactive spares.
  std::vector<Ref<Rig>> _rowRopes;
  std::vector<Ref<Rig>> _breakingRopes;
  std::vector<Row> _rowBodies;
};

}  // namespace zv
