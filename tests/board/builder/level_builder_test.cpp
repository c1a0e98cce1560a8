/*
 * Plays small levels built by helpers such as Farm and Pen and then inspects the resulting boxes,
 * path and scale. Several tests build twice in a row, because a capacity boost, a level's scale
 * and the shared config could otherwise leak from one build into the next. The last test calls the
 * fitter directly and checks its arithmetic without playing a level.
 */
#include "board/builder/level_fitter.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/frozen/frozen_unit.h"
#include "board/level/level_loader.h"
#include "core/config/config_service.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "play/path/item_path_movement.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "support/board_test.h"

namespace zv {
namespace {

using LevelBuilderTest = BoardTest;

TEST_F(LevelBuilderTest, LongSlotsPairWithinALaneAndAnOddOneStaysEmpty) {
  // Lower case letters are long animals that cover two slots of a lane, so four r and four B make
  // 2 + 4 = 6 items. In the second pen slots 0 and 2 pair up, and slot 4 has no partner left, so
  // it is emptied and logged.
  Play(Farm({Pen("rrrrBBBB"), Pen("r.r.r...")}));
  EXPECT_EQ(Contents(0), "rrrrBBBB");
  EXPECT_EQ(Box(0).ItemCount(), 6);
  EXPECT_EQ(Contents(1), "r.r.....");
  EXPECT_EQ(LogCount("Long item tại slot 4"), 1);
}

TEST_F(LevelBuilderTest, BuildsWhatFitsAndHoldsExtraHoldersBack) {
  // Eight animals are given for six slots, so the two Y are dropped.
  Play(Farm({With(Pen("RRBBGGYY", 6), ItemElementKind::Frozen, {0, 1, 2}), ExtraPen(), Barn("CC")}));
  EXPECT_EQ(Box(0).GetNode().Name(), "Box_6s_Bottom");
  EXPECT_EQ(Contents(0), "RRBBGG");
  EXPECT_EQ(Board().TotalItemColorCount(), 3) << "a garage's colours do not count";
  EXPECT_EQ(Board().ContainerOfRecord(1), nullptr);
  EXPECT_TRUE(ZizoVazaGamePlayManager::levelContext->IsHaveExtraBox);

  // Ice pairs up with ice beside it: slots 0 and 1 are partners, while slot 2 has none because
  // slot 3 is not frozen.
  const auto iceAt = [](int slot) { return Box(0).GetReservation(slot)->GetElement<FrozenUnit>(); };
  EXPECT_EQ(iceAt(0)->Partner(), iceAt(1));
  EXPECT_EQ(iceAt(1)->Partner(), iceAt(0));
  EXPECT_EQ(iceAt(2)->Partner(), nullptr);
}

TEST_F(LevelBuilderTest, ACapacityBoostServesOneBuild) {
  // The level's own capacity is 12, so the boost gives 15 once, and the restart is back at 12.
  ZizoVazaLevelLoader::GrantCapacityBoost(3, kQuietLevel);
  Play(Farm({Pen("RRBB")}));
  EXPECT_EQ(Path().Capacity(), 15);
  Restart();
  EXPECT_EQ(Path().Capacity(), 12);
}

TEST_F(LevelBuilderTest, ALevelsSpeedFollowsItsOwnScaleWhateverCameBefore) {
  const VarUrizlevelData large = Farm({Pen("RRBB"), Pen()});
  Play(large);
  const float speed = Path().NominalSpeed();
  // An empty level is scaled up more than a full one, which gives a second scale to compare with.
  Play({});
  ASSERT_GT(ZizoVazaGamePlayManager::levelContext->levelscale, LevelContext::LEVELSCALEDEFAULT);
  EXPECT_FLOAT_EQ(Path().NominalSpeed(),
                  speed * ZizoVazaGamePlayManager::levelContext->levelscale / LevelContext::LEVELSCALEDEFAULT);
  Play(large);
  // Compared exactly: a speed multiplied up from the previous level's would drift or stay too high
  // here.
  EXPECT_EQ(Path().NominalSpeed(), speed);
}

TEST_F(LevelBuilderTest, ThePathIsToldTheBoxExitSpeedOrItsOwnWhenThatIsUnset) {
  Play(Farm({Pen("RRBB")}));
  CarData& car = ConfigService::Get<ZizoVazaConfig>().car;
  const float tuned = car.boxExitSpeed;
  ASSERT_GT(tuned, 0.01f);
  EXPECT_EQ(Path().Settings().boxExitSpeed, tuned);

  // A value of 0.01 counts as unset, so the path falls back to its own speed.
  car.boxExitSpeed = 0.01f;
  Restart();
  EXPECT_EQ(Path().Settings().boxExitSpeed, Path().Settings().speed);
  // The config is shared by the whole service, so the tuned value is put back for later tests.
  car.boxExitSpeed = tuned;
}

// A car turns in only while it is within half a box's width of the gate's entry, so it must not step past that window
// in one frame, and the entry must lie inside the box's width.
TEST_F(LevelBuilderTest, TheShippedTuningKeepsEveryCarFromCirclingPastItsBox) {
  Play({});
  const LevelContext& level = ZizoVazaGamePlayManager::levelContext;
  ASSERT_GT(level.levelscale, LevelContext::LEVELSCALEDEFAULT) << "the smallest board, where cars run fastest";
  const CarData& car = ConfigService::Get<ZizoVazaConfig>().car;
  const float fullPath = MFirebaseRemoteConfig::GetFullPathSpeedMultiplier(Campaign().CurrentLevelIndex());
  // Takes the worst case, with both multipliers applied together; max keeps one below 1 from
  // hiding a car that is too fast.
  const float topSpeed = Path().NominalSpeed() * std::max(1.0f, fullPath) * std::max(1.0f, car.winRushSpeedMultiplier);

  EXPECT_LT(topSpeed * ItemPathMovement::MaxMovementDeltaTime, level.BoxWitdh);
  EXPECT_LE(car.gateEntryOffset * level.boxscale, level.BoxWitdh / 2);
}

TEST_F(LevelBuilderTest, TheBoardStaysInItsFieldWhenTheWindowChangesAndWhenHoldersAppear) {
  // The 0.98 allows a box to stick out by up to two percent of its size.
  const auto expectInField = [this] {
    const Rect field = Shown("level_field")->WorldRect();
    for (const auto& box : Board().Boxes()) {
      const Rect bounds = box->Collider().WorldBounds();
      EXPECT_GT(bounds.Intersection(field).Height(), 0.98f * bounds.Height());
      EXPECT_GT(bounds.Intersection(field).Width(), 0.98f * bounds.Width());
    }
  };
  Play(Farm({Pen("RRBB"), ExtraPen()}));
  Camera::Main().SetScreenSize({1200, 500});
  Step(2);
  expectInField();
  const float scale = Board().LevelRoot().LocalScale().x;
  // The revive brings in the extra holder that was held back, so the level has to shrink to make
  // room.
  Campaign().Revive(ReviveType::SpawnExtraHolder);
  RunFor(0.6f);
  EXPECT_LT(Board().LevelRoot().LocalScale().x, scale);
  expectInField();
}

TEST_F(LevelBuilderTest, TheFitterMeasuresThePathTheHoldersAndTheCounter) {
  BootToLobby();
  VarUrizlevelData level = Farm({Pen(), ExtraPen()});
  level.pathCounterOffset = Vec2(0);
  ZizoVazaLevelFitter fitter;
  fitter.ComputeBounds(level, true);
  EXPECT_NEAR(fitter.LevelContent().Width(), 23, 0.001f);
  EXPECT_EQ(fitter.LevelContentMinY(), -14.5f);
  EXPECT_NEAR(fitter.LevelOffset().y, -3, 0.001f);
  EXPECT_NEAR(fitter.ActiveWorldBounds().min.y, -8.5f, 0.001f) << "the road's edge, and the counter below it";

  // A 10 by 20 area must fit into 8 by 12. The width allows 0.8 and the height 0.6, so 0.6 wins.
  // The area's centre lies 5 above the content's, hence y = 1 - 0.6 * 5 = -2, and the path width
  // is 3 * 0.6 = 1.8.
  const Rect bounds = Rect::FromCenter(fitter.LevelContent().Center() + Vec2(0, 5), {10, 20});
  const FitTarget target{Rect::FromCenter({1, 1}, {8, 12}), 1, 3, 2};
  const FitParams fit = fitter.ComputeFitParams(bounds, target, "Test");
  EXPECT_FLOAT_EQ(fit.Scale, 0.6f);
  EXPECT_NEAR(fit.Position.y, -2, 0.001f);
  EXPECT_FLOAT_EQ(fit.PathWidth, 1.8f);
  // An empty target leaves no room to fit into, so the result is marked invalid.
  EXPECT_FALSE(fitter.ComputeFitParams(bounds, {}, "Test").Valid);
}

}  // namespace
}  // namespace zv
