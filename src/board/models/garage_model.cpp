#include "board/models/garage_model.h"

#include "board/models/box_model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "ui/kit/theme.h"

namespace zv {
namespace {

constexpr int kRoofOrder = 30;
constexpr TextStyle kCountStyle = kit::Plain(1.5f, kit::kInk);
constexpr Vec2 kCountSize{1.9f, 2.2f};

}  // namespace

void GarageModel::Build() {
  Node& node = GetNode();
  node.AddChild("floor").Add<SpriteRenderer>(Art("Board/barn_floor"), ZizoVazaBoxModel::kSortingOrder);
  node.AddChild("roof").Add<SpriteRenderer>(Art("Board/barn_roof"), kRoofOrder);
  _countPlate = node.AddChild("count_plate").At(0, kBacklogY);
  _countPlate->Add<SpriteRenderer>(Art("Board/count_plate"), kRoofOrder + 1);
  _countText = _countPlate->AddChild("count").SetSize(kCountSize).Add<Text>("", kCountStyle);
  _countText->SetSortingOrder(kRoofOrder + 2);
}

void GarageModel::Show() {
  GetNode().SetActive(true);
  _countPlate->SetRotation(0);
}

void GarageModel::Hide() { GetNode().SetActive(false); }

void GarageModel::SetCount(int count) { _countText->SetText(std::to_string(count)); }

}  // namespace zv
