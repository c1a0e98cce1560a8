/*
 * Assembles the short and the long item by one recipe, in which only the body size and the types
 * of model and controller differ.
 */
#include "play/items/item_templates.h"

#include "board/models/long_item_model.h"
#include "engine/input/box_collider.h"
#include "play/items/long_item_controller.h"

namespace zv {
namespace {

constexpr Vec2 kBodySize{1.4f, 1.8f};
// As wide as the short body but 2 units longer, for a car that fills two slots.
constexpr Vec2 kLongBodySize{1.4f, 3.8f};

template <class Model, class Controller>
void Assemble(Node& node, Vec2 bodySize) {
  // The body only measures the item: touches go to its container.
  node.Add<BoxCollider>(bodySize).SetEnabled(false);
  node.AddChild("visual").Add<Model>();
  node.Add<Controller>();
}

}  // namespace

void BuildItem(Node& node) { Assemble<ZizoVazaItemModel, ZizoVazaItemController>(node, kBodySize); }

void BuildLongItem(Node& node) { Assemble<ZizoVazaLongItemModel, ZizoVazaLongItemController>(node, kLongBodySize); }

}  // namespace zv
