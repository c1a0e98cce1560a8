/*
 * Lays twinkling stars over a premium frame, all driven by one endless sequence.
 */
#include "lobby/profile/frame_glitter.h"

#include "core/assets/asset_service.h"
#include "engine/tween/tweens.h"
#include "ui/kit/basics.h"

namespace zv {
namespace {

/// As fractions of the frame.
constexpr Vec2 kStars[] = {{0.13f, 0.86f}, {0.92f, 0.3f}, {0.66f, 0.95f}, {0.09f, 0.24f}, {0.88f, 0.84f}};
constexpr float kStarSize = 0.3f;
constexpr float kTwinkleSeconds = 0.35f;
constexpr float kStaggerSeconds = 0.45f;

}  // namespace

Node& AddFrameGlitter(Node& frame) {
  Node& glitter = frame.AddChild("glitter").Stretch();
  const Sequence twinkles(glitter);
  float start = 0;
  for (const Vec2 place : kStars) {
    Node& star = kit::Picture(glitter, "star", "Kit/sparkle").Stretch().GetNode();
    // The anchors are fractions, so stars grow with the frame. The first spans -0.02 to 0.28
    // across, just past the edge.
    star.SetAnchors(place - kStarSize / 2, place + kStarSize / 2);
    // A star grows and shrinks in 0.7 s and the next starts after 0.45 s, so two overlap for 0.25
    // s. The last starts at 1.8 s and ends the round at 2.5 s.
    twinkles.Insert(start, tween::Scale(star, 1, kTwinkleSeconds).From(0).Loops(2, LoopType::Yoyo));
    start += kStaggerSeconds;
  }
  twinkles.Loops(Tween::kForever).RealTime();
  return glitter;
}

void BuildPremiumFrame(Node& node, std::string_view spriteKey) {
  kit::Picture(node.Stretch(), "picture", AssetService::LoadFrame(spriteKey)).Stretch();
  AddFrameGlitter(node);
}

}  // namespace zv
