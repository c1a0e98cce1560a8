/*
 * Exercises the asset cache against a store whose delay and failures the tests control: loads that
 * overlap, unloading, failed loads, sounds and icons. A request goes to the cache first and to the
 * store on a miss, so the tests tell a cached asset from a fresh one by comparing pointers and
 * counting loads or log lines.
 */
#include "core/assets/asset_service.h"

#include "core/types/booster_type.h"
#include "core/types/resource_item.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class AssetServiceTest : public EngineTest {
 protected:
  AssetServiceTest() {
    // Registers a maker, not a value: each load builds a new int, so a different address proves
    // that the asset was loaded again.
    AssetStore::Add<int>(key, [] { return std::make_shared<int>(7); });
  }

  // The running test's own name, so that what one test registers does not meet another's. As a
  // member it is ready before the constructor body uses it.
  const std::string key = testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(AssetServiceTest, OverlappingRequestsShareOneLoad) {
  AssetStore::SetDelay(key, 5);
  const auto first = AssetService::LoadAsync<int>(key);
  const auto second = AssetService::LoadAsync<int>(key);
  EXPECT_TRUE(AssetService::IsLoading(key));
  EXPECT_EQ(AssetService::GetCached<int>(key), nullptr);

  // A blocking load arriving while two requests wait. It returns the asset that both of them then
  // receive, and the count stays at 1.
  const auto asset = AssetService::Load<int>(key);
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(Await(first), asset);
  EXPECT_EQ(Await(second), asset);
  EXPECT_EQ(AssetStore::LoadCount(key), 1);
}

TEST_F(AssetServiceTest, UnloadingOrAnotherTypeLoadsAfresh) {
  AssetStore::Add(key, std::make_shared<float>(1.5f));
  const auto asset = AssetService::Load<int>(key);
  AssetService::Unload(key);
  EXPECT_FALSE(AssetService::IsCached(key));
  // The old asset is still held by the variable, so the new one cannot be given the same address
  // by chance.
  EXPECT_NE(AssetService::Load<int>(key), asset);
  EXPECT_EQ(*AssetService::Load<float>(key), 1.5f);
  // A key caches one type at a time: loading the float has displaced the int.
  EXPECT_EQ(AssetService::GetCached<int>(key), nullptr);
}

TEST_F(AssetServiceTest, AFailureGivesNothingAndIsNotRemembered) {
  AssetStore::SetFailing(key, true);
  std::vector<float> progress;
  Await(AssetService::LoadManyAsync<int>({key, key}, [&](float share) { progress.push_back(share); }));
  // Progress counts finished requests, failed ones included: 1 of 2, then 2 of 2.
  EXPECT_EQ(progress, (std::vector{0.5f, 1.0f}));
  EXPECT_EQ(AssetService::Load<int>(key), nullptr);
  // Two failures from the batch and one from the single load; a remembered failure would have
  // logged fewer.
  EXPECT_EQ(log.Count("[Asset] Failed to load: " + key), 3);
  EXPECT_FALSE(AssetService::IsCached(key));

  AssetStore::SetFailing(key, false);
  EXPECT_NE(AssetService::Load<int>(key), nullptr);
}

TEST_F(AssetServiceTest, AMissingSoundIsNothingToPlay) {
  EXPECT_EQ(AssetService::LoadSound("no_such_sound"), nullptr);
  EXPECT_EQ(Await(AssetService::LoadSoundAsync("no_such_sound")), nullptr);
  EXPECT_EQ(log.Count("[Asset] Failed to load: no_such_sound"), 2);
  EXPECT_NE(AssetService::LoadSound("tap"), nullptr);
}

TEST_F(AssetServiceTest, EveryRewardThatHasAnIconFindsIt) {
  using enum ResourceType;
  for (const ResourceType type :
       {money, remove_ad, heart, unlimited_heart, extra_max_heart, halloween_duster, chest_display}) {
    EXPECT_NE(AssetService::LoadIcon(type, 0), nullptr) << NameOf(type);
  }
  EXPECT_EQ(AssetService::LoadIcon(booster, std::to_underlying(BoosterType::EXTRA_CAPACITY))->name, "extra_capacity");
  // A type without an icon gives null.
  EXPECT_EQ(AssetService::LoadIcon(avatar, 1), nullptr);

  const Sprite* icon = AssetService::LoadIcon(money, 0);
  AssetService::UnloadAll();
  // UnloadAll empties the cache, yet the same sprite comes back, so a pointer handed out earlier
  // still names the current icon.
  EXPECT_EQ(AssetService::LoadIcon(money, 0), icon);
  EXPECT_FALSE(AssetService::IsCached("Currency_Atlas"));
}

}  // namespace
}  // namespace zv
