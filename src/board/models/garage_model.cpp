/*
 * Builds the barn from a floor, a roof and a count label, then shows, hides and counts on request.
 * The floor sorts at -10 and the roof at 50, so an animal at order 10 is drawn over the floor and
 * under the roof.
 */
#include "board/models/garage_model.h"

#include "board/elements/count_label.h"
#include "board/models/box_model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr int kRoofOrder = 50;

}  // namespace

void GarageModel::Build() {
  Node& node = GetNode();
  node.AddChild("floor").Add<SpriteRenderer>(Art("Board/barn_floor"), ZizoVazaBoxModel::kSortingOrder);
  node.AddChild("roof").Add<SpriteRenderer>(Art("Board/barn_roof"), kRoofOrder);
  _label = CountLabel::AddTo(node, kRoofOrder + 1);
  _label->GetNode().SetLocalPosition(Vec2(0, kBacklogY));
}

void GarageModel::Show() {
  GetNode().SetActive(true);
  _label->Show();
}

void GarageModel::Hide() { GetNode().SetActive(false); }

void GarageModel::SetCount(int count) { _label->SetCount(count); }

}  // namespace zv
