/*
 * Checks the drawing order of sprites, sorting groups and canvases. Sprites are named after their
 * expected place, so Order joins the names and a correct result reads alphabetically.
 */
#include "engine/render/draw_list.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class DrawListTest : public EngineTest {
 protected:
  // Listed from back to front, which is the order the tests rely on.
  DrawListTest() { SortingLayer::Define({"Back", "Default", "Front"}); }

  static SpriteRenderer& Add(Node& parent, std::string name, int order = 0, float z = 0) {
    return parent.AddChild(std::move(name)).SetLocalPosition(Vec3(0, 0, z)).Add<SpriteRenderer>(nullptr, order);
  }
  std::string Order() {
    std::string names;
    for (const DrawItem& item : list.Collect(engine.Root())) names += item.drawable->GetNode().Name();
    return names;
  }

  Node& world = Node::Create("world");
  DrawList list;
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenDepthThenTree) {
  // The layer outweighs order -9 here, just as order 1 outweighs depth for "e". At equal order,
  // "b" at z 1 is drawn before "c" and "d" at 0, which keep their tree order.
  Add(world, "f", -9).SetSortingLayer("Front");
  Add(world, "e", 1, 5);
  Add(world, "c");
  Add(world, "d");
  Add(world, "b", 0, 1);
  Add(world, "a", 9).SetSortingLayer("Back");
  Add(world, "x").SetEnabled(false);
  Add(world, "y").GetNode().SetActive(false);
  EXPECT_EQ(Order(), "abcdef");
}

TEST_F(DrawListTest, GroupsNestAndStayTogether) {
  Add(world, "e", 2);
  Node& outer = Add(world, "c", 5).GetNode();
  // The group's 1 places its whole content between "a" at 0 and "e" at 2. The orders 5 and 100
  // count just inside it, as does the inner group's -50, which puts "b" first despite its layer.
  outer.Add<SortingGroup>(1);
  Add(outer, "d", 100);
  Node& inner = outer.AddChild("inner");
  inner.Add<SortingGroup>(-50);
  Add(inner, "b").SetSortingLayer("Front");
  Add(world, "a");
  EXPECT_EQ(Order(), "abcde");
}

TEST_F(DrawListTest, ACanvasDrawsInTreeOrderAndANestedOneLeavesIt) {
  Node& ui = world.AddChild("ui");
  ui.Add<Canvas>("Front");
  // Order 2 lifts "e" out of the canvas and above "d" at 1. Once disabled, it falls back to its
  // tree place before "b" and "c", whose own orders are ignored.
  auto& lifted = Add(ui, "e").GetNode().Add<Canvas>(2);
  Add(ui, "b", 9);
  Add(ui, "c", -9);
  Add(world, "a", 99);
  Add(world, "d", 1).SetSortingLayer("Front");
  EXPECT_EQ(Order(), "abcde");
  lifted.SetEnabled(false);
  EXPECT_EQ(Order(), "aebcd");
}

TEST_F(DrawListTest, AnUnknownLayerIsReported) {
  SpriteRenderer& sprite = Add(world, "a");
  sprite.SetSortingLayer("Middle");
  EXPECT_EQ(log.Count("no sorting layer 'Middle'"), 1);
  // The unknown name leaves the sprite on its former layer.
  EXPECT_EQ(sprite.SortingLayerName(), "Default");
}

}  // namespace
}  // namespace zv
