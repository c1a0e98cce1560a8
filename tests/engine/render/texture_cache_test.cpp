#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/assets/texture.h"

namespace zv {
namespace {

TEST(TextureCacheTest, ReleasesTheLongestUndrawnButNothingOnTheScreen) {
  constexpr std::size_t kRoomForTwo = 120'000;
  const Texture a("a.png", 100, 100), b("b.png", 100, 100), c("c.png", 100, 100);
  TextureCache cache(kRoomForTwo);
  const auto residentAfter = [&](std::initializer_list<const Texture*> drawn) {
    cache.BeginFrame();
    for (const Texture* texture : drawn) {
      cache.Use(*texture);
      if (!texture->Gpu()) texture->SetGpu(1, [](Texture::GpuHandle) {});
    }
    return std::string{a.Gpu() ? 'a' : '-', b.Gpu() ? 'b' : '-', c.Gpu() ? 'c' : '-'};
  };

  EXPECT_EQ(residentAfter({&a, &b}), "ab-");
  EXPECT_EQ(residentAfter({&a}), "ab-");
  EXPECT_EQ(residentAfter({}), "ab-");
  EXPECT_EQ(residentAfter({&c}), "a-c");
  EXPECT_EQ(residentAfter({&a, &c}), "a-c");
  EXPECT_EQ(residentAfter({&b}), "abc");
}

}  // namespace
}  // namespace zv
