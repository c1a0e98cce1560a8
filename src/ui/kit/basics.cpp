/*
 * Makes the kit's simple parts, each as a new child of the given parent. The pictures by name, the
 * rays and the spinner all go through the `Picture` that takes a sprite, which chooses the
 * component by that sprite. The choice is made once: a sprite set later changes the image but not
 * its class.
 */
#include "ui/kit/basics.h"

#include "engine/tween/tweens.h"
#include "engine/ui/stack_layout.h"

namespace zv::kit {
namespace {

constexpr float kLabelWidth = 720;
constexpr float kLineHeight = 1.5f;
constexpr float kWrappedHeight = 4;
constexpr float kRaysSize = 700;
constexpr float kRaysTurnSeconds = 18;
constexpr float kSpinnerTurnSeconds = 1.1f;

/// Blank, where a plain image would be a white box, until it is given a sprite.
class SpriteImage : public Image {
 public:
  using Image::Image;

  void Emit(Batch& batch) const override {
    if (GetSprite()) Image::Emit(batch);
  }

 protected:
  // Copies nothing while there is no sprite, so that the blank picture stays blank in a clone too.
  void CloneTo(Node& node) const override {
    if (GetSprite()) Image::CloneTo(node);
  }
};

/// Keeps the corners of a sliced sprite round at any size.
class SlicedImage final : public SpriteImage {
 public:
  using SpriteImage::SpriteImage;

 private:
  void OnLayout() override {
    const Sprite* sprite = GetSprite();
    if (!sprite) return;
    const Vec2 ratio = GetNode().Size() / sprite->size;
    // A pill or a ribbon only stretches sideways, so its ends follow its height.
    const bool sidewaysOnly = sprite->slice.top == 0 && sprite->slice.bottom == 0;
    // A sprite of 100 by 100 shown at 50 by 80 gets 0.5, and at 300 by 200 stays at 1. One that
    // only stretches sideways has no such cap: 100 high and shown 150 high, it gets 1.5.
    SetDetailScale(sidewaysOnly ? ratio.y : std::min({1.0f, ratio.x, ratio.y}));
  }
};

void KeepTurning(Node& node, float turnSeconds) {
  // A full turn at an even speed ends at the angle where the next one starts, so the loop shows no
  // seam.
  tween::Rotate(node, -360, turnSeconds).Eased(Ease::Linear).Loops(Tween::kForever).RealTime();
}

Node& Stack(Node& parent, std::string name, Axis axis, float spacing) {
  return parent.AddChild(std::move(name)).Add<StackLayout>(axis, spacing).GetNode();
}

}  // namespace

Widget<Image> Picture(Node& parent, std::string name, const Sprite* sprite) {
  Node& node = parent.AddChild(std::move(name));
  if (sprite) node.SetSize(sprite->size);
  // Without a sprite the node gets no size here, and the picture becomes the kind that keeps its
  // shape.
  if (sprite && sprite->IsSliced()) return node.Add<SlicedImage>(sprite);
  return node.Add<SpriteImage>(sprite, ImageMode::PreserveAspect);
}

Widget<Image> Picture(Node& parent, std::string name, std::string_view art) {
  return Picture(parent, std::move(name), Art(art));
}

Widget<Image> CoverBackground(Node& parent, std::string name, const Sprite* sprite) {
  return parent.AddChild(std::move(name)).Stretch().Add<SpriteImage>(sprite, ImageMode::Cover);
}

Widget<Text> Label(Node& parent, std::string name, std::string text, const TextStyle& style) {
  // Both factors multiply the font size: at size 40, a single line gets a box 60 high and a
  // wrapping style one of 160.
  const float height = style.size * (style.wrap ? kWrappedHeight : kLineHeight);
  return parent.AddChild(std::move(name)).Sized(kLabelWidth, height).Add<Text>(std::move(text), style);
}

Widget<Image> SunRays(Node& parent, std::string name, Color color) {
  const auto rays = Picture(parent, std::move(name), "Kit/rays").Sized(kRaysSize, kRaysSize);
  rays->SetColor(color);
  KeepTurning(rays.GetNode(), kRaysTurnSeconds);
  return rays;
}

Widget<Image> Spinner(Node& parent, std::string name) {
  const auto spinner = Picture(parent, std::move(name), "Kit/spinner");
  KeepTurning(spinner.GetNode(), kSpinnerTurnSeconds);
  return spinner;
}

Node& Row(Node& parent, std::string name, float spacing) {
  return Stack(parent, std::move(name), Axis::Horizontal, spacing);
}

Node& Column(Node& parent, std::string name, float spacing) {
  return Stack(parent, std::move(name), Axis::Vertical, spacing);
}

}  // namespace zv::kit
