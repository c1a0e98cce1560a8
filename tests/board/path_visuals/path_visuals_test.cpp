/*
 * Checks what the level builder draws along a path: road, border, surface, dots, portals and the
 * warning outline. Each test sets a theme, draws a path under the level node and then finds the
 * lines by node name. Portals arrive some steps after the drawing, so tests that need them step
 * first. Several builders may draw below the same level, each under its own child node.
 */
#include "board/builder/level_builder.h"
#include "board/config/theme_ref.h"
#include "board/path_visuals/dot_path.h"
#include "board/path_visuals/path_border_material.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "play/manager/game_play_manager.h"
#include "play/path/baked_path.h"
#include "play/path/path_warning_outline_controller.h"
#include "support/container_test.h"

namespace zv {
namespace {

class PathVisualsTest : public ContainerTest {
 protected:
  static void Draw(ZizoVazaLevelBuilder& builder, const ThemeRef& theme, const BakedPath& path) {
    // Goes before the build, which takes its art from the theme in the level context. A change to
    // the fixture's theme therefore counts from the next Draw on.
    ZizoVazaGamePlayManager::levelContext->themeref = theme;
    builder.BuildPathVisual(path, path);
  }
  void Draw(PathType type) { Draw(visuals, theme, BakedPath({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, type)); }
  // Expects the node and its renderer to exist; a line that may be missing has to be looked up
  // with Find.
  const LineRenderer& Line(std::string_view name) const { return *level.Find(name)->Get<LineRenderer>(); }

  ThemeRef theme = ThemeRef::OfAtlas("Theme_Meadow");
  ZizoVazaLevelBuilder visuals{level};
};

TEST_F(PathVisualsTest, ATunnelIsOpenAndItsPortalsFaceOutwards) {
  Draw(PathType::Tunnel);
  Step(3);
  EXPECT_FALSE(Line("SubLine").loop);
  const Node* start = level.Find("Tunnel_Start");
  const Node* end = level.Find("Tunnel_End");
  ASSERT_TRUE(start && end);
  // The road leaves to the right, so the start portal faces left. A half turn may come out as 180
  // or -180, hence the absolute value.
  EXPECT_FLOAT_EQ(std::abs(start->LocalRotation()), 180);
  // The last segment climbs, which makes the outward direction at the end 90 degrees.
  EXPECT_FLOAT_EQ(end->LocalRotation(), 90);
  EXPECT_EQ(end->LocalPosition(), Vec3(10, 10, -0.05f));
  EXPECT_EQ(end->Get<SpriteRenderer>()->GetSprite(), theme.Tunnel);
}

TEST_F(PathVisualsTest, ALevelMayEndBeforeItsPortalsHaveLoaded) {
  Draw(PathType::Tunnel);
  EXPECT_FALSE(level.GetAllInChildren<DotPath>().empty());
  visuals.ClearDotsPath();
  EXPECT_TRUE(level.GetAllInChildren<DotPath>(true).empty());
  // No step has run since the drawing, so the portals are still loading here. Their late arrival
  // must not add nodes to the level that was cleaned up.
  visuals.Cleanup();
  Step(3);
  EXPECT_EQ(level.Find("Tunnel_Start"), nullptr);
}

TEST_F(PathVisualsTest, TheWarningPulsesOnceHoweverOftenItIsTriggered) {
  Draw(PathType::Loop);
  const LineRenderer& outline = Line("WarningOutline");
  EXPECT_EQ(outline.Alpha(), 0);
  visuals.WarningOutline()->TriggerWarning();
  RunFor(0.35f);
  visuals.WarningOutline()->TriggerWarning();
  RunFor(0.35f);
  // Full strength is due 0.7 after the first trigger. Had the second one started the pulse over,
  // only 0.35 of it would have passed.
  EXPECT_NEAR(outline.Alpha(), 1, 0.01f);
  RunFor(1.05f);
  // In total 1.75: with 0.7 up and 0.7 down the second rise began at 1.4 and is now half done.
  EXPECT_NEAR(outline.Alpha(), 0.5f, 0.05f);

  visuals.WarningOutline()->StopWarning();
  RunFor(0.3f);
  EXPECT_EQ(outline.Alpha(), 0);
}

TEST_F(PathVisualsTest, TheRoadTilesByItsSettingAndTheOutlineWearsTheBorder) {
  Draw(PathType::Loop);
  EXPECT_FLOAT_EQ(Line("PathVisual").tileLength, 0.5f);
  EXPECT_FLOAT_EQ(Line("PathBorder").tileLength, 0.5f);
  const LineRenderer& outline = Line("WarningOutline");
  EXPECT_EQ(outline.sprite, theme.pathBorder);
  EXPECT_EQ(outline.SortingOrder(), -1);
  // The faint shadow art only lends its shape: the outline paints it in its own red.
  const auto* shape = dynamic_cast<const PathBorderMaterial*>(outline.GetMaterial().get());
  ASSERT_NE(shape, nullptr);
  EXPECT_FALSE(shape->UseBackground());

  theme.pathBorder = nullptr;
  Node& elsewhere = level.AddChild("Bare");
  ZizoVazaLevelBuilder bare(elsewhere, {.pathTileWorldSize = 0, .outlineMaterial = theme.dot_1});
  Draw(bare, theme, BakedPath({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, PathType::Loop));
  // A tile size of 0 is raised to 0.0001, since tile lengths are divided by.
  EXPECT_FLOAT_EQ(bare.PathLR()->tileLength, 0.0001f);
  // Searched under its own node, as the first drawing has left a PathBorder elsewhere in the
  // level.
  EXPECT_EQ(elsewhere.Find("PathBorder"), nullptr);
  // Without border art the outline falls back to the builder's outlineMaterial, moves from sorting
  // order -1 to 1 and needs no border material.
  const LineRenderer& plain = *elsewhere.Find("WarningOutline")->Get<LineRenderer>();
  EXPECT_EQ(plain.sprite, theme.dot_1);
  EXPECT_EQ(plain.SortingOrder(), 1);
  EXPECT_EQ(plain.GetMaterial(), nullptr);
}

TEST_F(PathVisualsTest, ASurfaceWithoutItsThemeArtWearsTheRoadsOwnLookNotTheThemesRoad) {
  const Sprite* ownLook = theme.dot_2;
  theme.Subpath = nullptr;
  ZizoVazaLevelBuilder withOwnLook(level.AddChild("OwnLook"), {.pathMaterial = ownLook});
  Draw(withOwnLook, theme, BakedPath({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, PathType::Loop));
  EXPECT_EQ(Line("PathVisual").sprite, theme.path);
  const LineRenderer& surface = Line("SubLine");
  // The surface skips the theme's road and takes the builder's pathMaterial, untinted; with
  // neither, as below, it is plain grey.
  EXPECT_EQ(surface.sprite, ownLook);
  EXPECT_FLOAT_EQ(surface.tileLength, 0.5f);
  EXPECT_EQ(surface.GetColor(), kWhite);

  ZizoVazaLevelBuilder bare(level.AddChild("Bare"));
  Draw(bare, theme, BakedPath({{0, 0, 0}, {10, 0, 0}}, PathType::Tunnel));
  // Taken from the builder, because by now two lines named SubLine lie below the level.
  const LineRenderer& grey = *bare.SubLineRenderers().at(0);
  EXPECT_EQ(grey.sprite, nullptr);
  EXPECT_EQ(grey.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(PathVisualsTest, ALineRepeatsItsTextureOncePerTile) {
  const ZizoVazaLevelBuilder everyFour(level, {.pathTileWorldSize = 4});
  // 20 long at 4 per tile makes 5 repeats; with the least tile size of 0.0001, a length of 1 makes
  // 10000.
  EXPECT_FLOAT_EQ(everyFour.MakeLineMaterial(theme.path, 20).mainTextureScale.x, 5);
  const ZizoVazaLevelBuilder never(level, {.pathTileWorldSize = 0});
  EXPECT_FLOAT_EQ(never.MakeLineMaterial(theme.path, 1).mainTextureScale.x, 10000);
  EXPECT_EQ(never.MakeLineMaterial(nullptr, 1).mainTexture, nullptr);
}

}  // namespace
}  // namespace zv
