/*
 * Checks that a sprite outlives its atlas handle, that a missing path is logged once, and that a
 * texture returns its GPU copy through the callback given with it.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/sprite_atlas.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ASpriteOutlivesTheReleaseOfItsAtlas) {
  const AssetHandle handle = AssetStore::Load<SpriteAtlas>("Kit");
  const Sprite* sprite = &handle.Asset<SpriteAtlas>()->Sprites().begin()->second;
  handle.Release();
  EXPECT_EQ(Art("Kit/" + sprite->name), sprite);
}

TEST_F(SpriteTest, AMissingSpriteIsReportedOnceAndOnlyByArt) {
  for (const char* path : {"Kit/unicorn", "Nowhere/gnome", "no_atlas"}) {
    EXPECT_EQ(FindArt(path), nullptr);
    EXPECT_EQ(log.Count(path), 0);
    EXPECT_EQ(Art(path), nullptr);
    EXPECT_EQ(Art(path), nullptr);
    EXPECT_EQ(log.Count(path), 1);
  }
}

TEST_F(SpriteTest, EachGpuCopyIsReleasedOnce) {
  std::vector<Texture::GpuHandle> released;
  const auto release = [&](Texture::GpuHandle handle) { released.push_back(handle); };
  {
    const Texture kept(Bitmap{});
    kept.SetGpu(1, release);
    // The temporary dies at the end of this statement and hands back 2 first. ReleaseAllGpu then
    // hands back 1 and zeroes the handle, so the end of the block must add no third entry.
    Texture(Bitmap{}).SetGpu(2, release);
    Texture::ReleaseAllGpu();
    EXPECT_EQ(kept.Gpu(), 0u);
  }
  EXPECT_EQ(released, (std::vector<Texture::GpuHandle>{2, 1}));
}

}  // namespace
}  // namespace zv
