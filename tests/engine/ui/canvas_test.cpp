/*
 * Checks how a root canvas is sized from the screen and what a drawn graphic takes over from the
 * nodes above it. No test steps a frame, so sizes and graphic states must be right as soon as they
 * are asked for.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using CanvasTest = EngineTest;

TEST_F(CanvasTest, ARootFillsTheViewAtOnceWithTheReferenceInside) {
  Camera& camera = Camera::Main();
  Node& root = Node::Create("root");
  root.Add<Canvas>();
  Node& nested = root.AddChild("nested").Sized(10, 10);
  nested.Add<Canvas>();
  camera.SetPosition({3, -2});
  // The 1080 by 2340 reference has to fit inside. A wider screen keeps the height, 2340 * 600 /
  // 800 = 1755, and a taller one keeps the width, 1080 * 840 / 360 = 2520.
  for (const auto& [screen, size] :
       {std::pair<Vec2, Vec2>{{540, 1170}, {1080, 2340}}, {{600, 800}, {1755, 2340}}, {{360, 840}, {1080, 2520}}}) {
    camera.SetScreenSize(screen);
    EXPECT_NEAR(glm::distance(root.Size(), size), 0, 0.01f);
    EXPECT_NEAR(glm::length(camera.WorldToScreen(root.WorldRect().min)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(root.WorldRect().max, camera.ScreenToWorld(screen)), 0, 0.001f);
  }
  EXPECT_EQ(nested.Size(), Vec2(10));
}

TEST_F(CanvasTest, GraphicsCarryTheirGroupsAndMasks) {
  Node& outer = Node::Create("outer").Sized(2, 2);
  outer.Add<ClipMask>();
  auto& group = outer.Add<CanvasGroup>();
  group.SetAlpha(0.5f);
  group.SetInteractable(false);
  Node& inner = outer.AddChild("inner").At(1, 0).Sized(2, 1);
  inner.Add<Graphic>();
  inner.Add<CanvasGroup>().SetAlpha(0.5f);

  const ShownGraphic shown = GraphicsInDrawOrder().at(0);
  EXPECT_EQ(shown.state.alpha, 0.25f);
  EXPECT_FALSE(shown.state.interactable);
  // inner spans x from 0 to 2 and the mask ends at 1, so half of it is left.
  EXPECT_EQ(shown.VisibleRect(), (Rect{{0, -0.5f}, {1, 0.5f}}));
  EXPECT_TRUE(shown.Contains({0.5f, 0}));
  EXPECT_FALSE(shown.Contains({1.5f, 0}));
  // The answer changes for a const shown, so Contains looks at the node as it is now.
  inner.SetLocalScale(0);
  EXPECT_FALSE(shown.Contains({0.5f, 0}));
}

}  // namespace
}  // namespace zv
