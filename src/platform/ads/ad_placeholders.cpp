/*
 * Builds placeholder ads from plain scene nodes, with shared helpers for the tag, the texts and
 * the buttons. The fullscreen ad is a coroutine that counts down, watches for the close button and
 * destroys its own root at the end. The banner is just built and handed back, so its caller has to
 * destroy it. Both report a tap on the visit button through the action they are given, and stay up
 * after it.
 */
#include "platform/ads/ad_placeholders.h"

#include <cmath>
#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"
#include "platform/local/system_widgets.h"

namespace zv {
namespace {

/// Over the game, and under the phone's own dialogs.
constexpr int kFullscreenOrder = std::numeric_limits<int>::max() - 1;
// One step below the fullscreen ad, which therefore covers a banner that is still up.
constexpr int kBannerOrder = kFullscreenOrder - 1;

constexpr Color kBackdrop = Color::Rgb(0x1D2433);
constexpr Color kSurface = Color::Rgb(0x303A50);
constexpr Color kAccent = Color::Rgb(0x2F6FDE);
constexpr Color kTagColor = Color::Rgb(0xFFD23F);
constexpr Color kFaintText = Color::Rgb(0xAAB4C8);

constexpr const char* kHeadline = "Your ad could be here";
constexpr const char* kSmallPrint = "This is a placeholder ad";

Node& AddRoot(std::string name, int order) {
  Node& root = Node::CreatePersistent(std::move(name));
  root.Add<Canvas>(SortingLayer::Front().Name(), order);
  return root;
}

void MakeButton(Node& node, Action onClick) {
  node.Add<HitArea>();
  node.Add<Button>().OnClick.Connect(std::move(onClick));
}

Node& AddTag(Node& parent) {
  Node& tag = AddShape(parent, "tag", "Kit/rounded", kTagColor).Sized(110, 80);
  AddText(tag, "label", "Ad", {.size = 44, .color = kBackdrop}).Stretch();
  return tag;
}

// Position and size are left to the caller, as the fullscreen ad and the banner need different
// ones.
Node& AddVisitButton(Node& parent, float textSize, Action onClick) {
  Node& button = AddShape(parent, "visit", "Kit/rounded", kAccent);
  AddText(button, "label", "Learn more", {.size = textSize}).Stretch();
  MakeButton(button, std::move(onClick));
  return button;
}

void AddCloseButton(Node& parent, Action onClick) {
  Node& button = AddShape(parent, "close", "Kit/circle", kSurface).Anchor(anchor::kTopRight).At(-110, -130);
  AddShape(button.Sized(120, 120), "icon", "Kit/icon_cross", kWhite).Sized(64, 64);
  MakeButton(button, std::move(onClick));
}

void AddCreative(Node& parent, Action onClick) {
  AddShape(parent, "rays", "Kit/rays", kAccent.WithAlpha(0.45f)).At(0, 280).Sized(1000, 1000);
  AddShape(parent, "picture", "Kit/icon_video", kWhite).At(0, 280).Sized(380, 380);
  AddText(parent, "headline", kHeadline, {.size = 72}).At(0, -280);
  AddText(parent, "small_print", kSmallPrint, {.size = 42, .color = kFaintText}).At(0, -380);
  AddVisitButton(parent, 56, std::move(onClick)).At(0, -600).Sized(560, 150);
}

}  // namespace

Task<bool> PlayFullscreenPlaceholder(std::string name, bool promisesReward, float seconds, Action onClick) {
  // Shared with the close button's handler, so the flag lives as long as either the coroutine or
  // the button still holds it.
  const auto isClosed = std::make_shared<bool>(false);
  const Ref<Node> root = AddRoot(std::move(name), kFullscreenOrder);
  // As a raycast target the backdrop takes the taps that miss the buttons, which would otherwise
  // reach the game.
  root->AddChild("backdrop").Stretch().Add<Image>(kBackdrop).SetRaycastTarget(true);
  AddCreative(*root, std::move(onClick));
  AddTag(*root).Anchor(anchor::kTopLeft).At(110, -130);
  AddCloseButton(*root, [isClosed] { *isClosed = true; });
  const Ref<Text> countdown(
      AddText(*root, "countdown", "", {.size = 46}).Anchor(anchor::kTop).At(0, -130).Sized(600, 80).Get<Text>());

  // Real time is needed because the caller sets the game's time scale to 0 during the ad. Rounding
  // up makes 3 seconds read 3, 2, 1 and never 0. With no seconds to play the loop is skipped and
  // the result is true.
  for (float left = seconds; left > 0 && !*isClosed; left -= Time::Delta(TimeMode::Real)) {
    countdown->SetText(fmt::format("{} in {}", promisesReward ? "Reward" : "Closes", std::ceil(left)));
    co_await NextFrame();
  }
  root->Destroy();
  // A close tap counts even when it falls in the same frame in which the time runs out.
  co_return !*isClosed;
}

Node& BuildBannerPlaceholder(Vec2 edge, Color background, Action onClick) {
  Node& root = AddRoot("banner_ad", kBannerOrder);
  // The edge is both anchor height and pivot: with (0.5, 1) the strip is pinned to the top and
  // hangs down from it, with (0.5, 0) it stands on the bottom.
  Node& strip = root.AddChild("strip").SetAnchors({0, edge.y}, {1, edge.y}).SetPivot(edge);
  // The anchors already span the screen's width, so a width delta of 0 keeps it full, while the
  // height is exactly the banner's.
  strip.SetSizeDelta({0, kBannerHeight}).Add<Image>(background).SetRaycastTarget(true);
  strip.AddChild("backdrop").Stretch().Add<Image>(kBackdrop);
  // The row is balanced about the strip's middle: the tag covers -505 to -395, the texts -360 to
  // 200, and the button 225 to 505.
  AddTag(strip).At(-450, 0);
  AddText(strip, "headline", kHeadline, {.size = 42, .align = TextAlign::Left}).At(-80, 24).Sized(560, 60);
  AddText(strip, "small_print", kSmallPrint, {.size = 30, .color = kFaintText, .align = TextAlign::Left})
      .At(-80, -28)
      .Sized(560, 44);
  AddVisitButton(strip, 36, std::move(onClick)).At(365, 0).Sized(280, 90);
  return root;
}

}  // namespace zv
