/*
 * Shows a candy on the board, or a coloured box with its id and size when the art cannot be found.
 * A collected candy is hidden as a whole, and collecting one flies its art to a target on another
 * layer before that. The node must have its size before Setup is called.
 */
#include "seasonal/halloween/views/halloween_item_view.h"

#include "engine/tween/tweens.h"

namespace zv {

void HalloweenItemView::Build() {
  _background = kit::Picture(GetNode(), "background", "Kit/rounded").Stretch();
  _art = kit::Picture(GetNode(), "art", nullptr);
  _label = kit::Label(GetNode(), "label", {}, kit::kSmall).Stretch(8);
}

void HalloweenItemView::Setup(const HalloweenPlacedItem& item, const HalloweenItemDefinition* definition,
                              bool collected) {
  constexpr Color kMagenta{1, 0, 1, 1};
  const Sprite* sprite = definition ? FindArt(definition->sprite) : nullptr;
  _art->GetNode().SetActive(sprite != nullptr);
  _background->SetEnabled(!sprite);
  _label->GetNode().SetActive(!sprite);
  if (sprite) {
    SetupArt(sprite, item.rotation);
  } else {
    _background->SetColor(definition ? definition->fallbackColor : kMagenta);
    _label->SetText(fmt::format("{0}\n{1}x{2}", item.id, item.width, item.height));
  }
  GetNode().SetActive(!collected);
}

void HalloweenItemView::SetupArt(const Sprite* sprite, int rotation) {
  Vec2 size = GetNode().Size();
  // The size is that before rotation: in a node of 208 by 100, a sideways candy gets art of 100 by
  // 208, which fills the node once turned.
  if (HalloweenBoard::IsSideways(rotation)) std::swap(size.x, size.y);
  _art->SetSprite(sprite);
  _art->GetNode().At(0, 0).SetSize(size).SetLocalRotation(static_cast<float>(rotation));
}

Task<> HalloweenItemView::FlyArtTo(Ref<Node> target, Ref<Node> flyLayer, float delay, float duration) {
  Node& art = _art->GetNode();
  // The fallback box has nothing to fly, so it vanishes at once, without the delay.
  if (art.IsActiveSelf()) {
    co_await Delay(delay, DestroyToken());
    art.SetParent(*flyLayer, true);
    // Folds the scale into the size, so that the size tween works in the fly layer's units: 200 at
    // a scale of 0.75 becomes 150 at 1.
    art.SetSize(art.Size() * Vec2(art.LocalScale())).SetLocalScale(1);
    const Vec2 size = target->Size() * Vec2(target->WorldScale()) / Vec2(flyLayer->WorldScale());
    co_await Sequence(*this)
        .Append(tween::Move(art, Vec2(target->Position()), duration).Eased(Ease::InOutSine))
        .Join(tween::RotateShortest(art, target->Rotation() - flyLayer->Rotation(), duration).Eased(Ease::InOutSine))
        .Join(tween::Size(art, size, duration).Eased(Ease::InOutSine));
    // The art returns to its own view, so that a later Setup can place it again.
    art.SetParent(GetNode());
  }
  GetNode().SetActive(false);
}

}  // namespace zv
