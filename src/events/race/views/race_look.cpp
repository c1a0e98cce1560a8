/*
 * Picks the skins of the lanes' vehicles and builds the two moving backgrounds. Both backgrounds
 * lay a still, tap-catching picture first and put the moving parts over it, each driven by an
 * endless linear cycle.
 */
#include "events/race/views/race_look.h"

#include <array>
#include <cmath>

#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

void AddGradient(Node& parent, std::string name, std::string_view art) {
  parent.AddChild(std::move(name)).Stretch().Add<Image>(Art(art), ImageMode::Simple).SetRaycastTarget(true);
}

/// Runs from 0 to 1 over and over.
void Cycle(const Tracked& target, float seconds, std::function<void(float)> set) {
  tween::Value(target, 0.0f, 1.0f, seconds, std::move(set)).Eased(Ease::Linear).Loops(Tween::kForever);
}

}  // namespace

std::string_view CrewOfLane(int lane) {
  static constexpr std::array<std::string_view, 4> kBotCrews{"cow", "sheep", "chick", "frog"};
  // Bots take the crews in turn: lane 1 is the cow, lane 4 the frog, and lane 5 the cow again.
  return lane == 0 ? "player" : kBotCrews[(lane - 1) % kBotCrews.size()];
}

void AddWater(Node& parent) {
  constexpr float kSecondsPerTile = 12;
  AddGradient(parent, "water", "Race/water");
  Image& ripples = parent.AddChild("ripples").Stretch().Add<Image>(Art("Race/ripples"), ImageMode::Tiled);
  // An offset of one whole tile looks the same as none, so the restart of the cycle does not show.
  Cycle(ripples, kSecondsPerTile, [&ripples](float t) { ripples.SetTileOffset({t, 0}); });
}

void AddSky(Node& parent, int cloudCount) {
  // Steps of the golden ratio scatter the clouds evenly without a pattern.
  constexpr float kScatter = 0.618f;
  // In widths of the sky, beyond either edge.
  constexpr float kMargin = 0.25f;
  AddGradient(parent, "sky", "Race/sky");
  for (int i = 0; i < cloudCount; ++i) {
    const float height = (static_cast<float>(i) + 0.5f) / static_cast<float>(cloudCount);
    const float phase = static_cast<float>(i) * kScatter;
    const float nearness = static_cast<float>(i % 3) / 2;
    const auto cloud = kit::Picture(parent, "cloud", "Race/cloud");
    cloud->SetColor(kWhite.WithAlpha(Lerp(0.25f, 0.5f, nearness)));
    Node& node = cloud.GetNode().SetLocalScale(Lerp(0.55f, 1.1f, nearness));
    // Clouds drift from right to left and wrap a quarter of the sky's width outside it. Cloud 1 of
    // 4 has height 0.375, phase 0.618 and nearness 0.5, so it crosses in 26 seconds; nearer clouds
    // are larger, more opaque and faster.
    Cycle(node, Lerp(36.0f, 16.0f, nearness), [&node, height, phase](float t) {
      node.Anchor({Lerp(1 + kMargin, -kMargin, std::fmod(phase + t, 1.0f)), height});
    });
  }
}

}  // namespace zv
