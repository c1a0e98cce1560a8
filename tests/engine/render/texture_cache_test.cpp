#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/assets/texture.h"

namespace zv {
namespace {

TEST(TextureCacheTest, ReleasesTheLongestUndrawnButNothingThatTheFrameDraws) {
  // Each takes 40 000 bytes: drawn at no size yet, it keeps only its full size.
  constexpr std::size_t kRoomForTwo = 100'000;
  const Texture a("a.png", 100, 100), b("b.png", 100, 100), c("c.png", 100, 100);
  TextureCache cache(kRoomForTwo);
  const auto residentAfter = [&](std::initializer_list<const Texture*> drawn) {
    cache.BeginFrame(drawn);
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
  // What the last frame drew gives way to what this one brings...
  EXPECT_EQ(residentAfter({&b}), "-bc");
  // ...but not what this one draws after it, nor before it.
  EXPECT_EQ(residentAfter({&c, &a, &b}), "abc");
}

}  // namespace
}  // namespace zv
