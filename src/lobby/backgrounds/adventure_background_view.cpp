/*
 * Draws one background at a time, as a still sprite or as a rig, and holds its assets from the
 * adventure service while it does. Showing acquires by type, swaps what is held, then draws and
 * fits; releasing hands the assets back and redraws with nothing. Grey and material both go to the
 * one effect on the node.
 */
#include "lobby/backgrounds/adventure_background_view.h"

#include "engine/render/reveal_material.h"
#include "engine/render/subtree_effect.h"
#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "lobby/adventure/adventure_service.h"
#include "playerdata/services/player_service.h"

namespace zv {

void AdventureBackgroundView::Build() {
  _effect = GetNode().Add<SubtreeEffect>();
  _image = GetNode().AddChild("image").Stretch().Add<Image>();
  _skeleton = GetNode().AddChild("skeleton").Add<Rig>();
  Draw();
}

void AdventureBackgroundView::Show(const AdventureBackgroundRef& background, bool playing) {
  // The same type again keeps its assets and only has its look, size and animation refreshed.
  if (_acquired != background.type) {
    AdventureBackgroundAssets assets = PlayerService::AdventureService().AcquireBackground(background);
    // Must come before the two assignments, as it resets both members.
    ReleaseHeld();
    _acquired = background.type;
    _assets = std::move(assets);
  }
  _aspect = background.lobbyAspect;
  Draw();
  Fit();
  if (HasSkeleton()) _skeleton->Play(IdleAnimation, true);
  _skeleton->SetTimeScale(playing ? 1 : 0);
}

void AdventureBackgroundView::Play() { _skeleton->SetTimeScale(1); }

void AdventureBackgroundView::Release() {
  ReleaseHeld();
  Draw();
}

void AdventureBackgroundView::SetGray(bool grey) { _effect->grey = grey ? 1 : 0; }

void AdventureBackgroundView::SetMaterial(std::shared_ptr<const Material> material) {
  _effect->material = std::move(material);
}

std::shared_ptr<RevealMaterial> AdventureBackgroundView::CreateRevealMaterial(
    const RevealMaterial& colorRevealMaterial) const {
  return std::make_shared<RevealMaterial>(colorRevealMaterial);
}

void AdventureBackgroundView::Fit() {
  Node& node = GetNode();
  if (coverParent) {
    const Vec2 area = node.Parent()->Size();
    // Covers the parent without distortion: for an area of 1000 by 2000 and an aspect of 0.75,
    // width is max(1000, 1500) = 1500 and the height stays 2000.
    const float width = std::max(area.x, area.y * _aspect);
    node.Sized(width, width / _aspect);
  }
  _skeleton->GetNode().SetLocalScale(node.Size().y / kRigHeight);
}

void AdventureBackgroundView::Draw() {
  _image->SetSprite(_assets.Lobby);
  _image->GetNode().SetActive(_assets.Lobby != nullptr);
  _skeleton->SetData(_assets.Skeleton);
  _skeleton->GetNode().SetActive(_assets.Skeleton != nullptr);
}

void AdventureBackgroundView::ReleaseHeld() {
  if (_acquired == AdventureBackgroundType::none) return;
  // The type is reset as the argument is made, so a second release returns early.
  PlayerService::AdventureService().ReleaseBackground(std::exchange(_acquired, AdventureBackgroundType::none));
  _assets = {};
}

}  // namespace zv
