#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "lobby/backgrounds/adventure_background_loader.h"

namespace zv {

class Image;
class Material;
class RevealMaterial;
class Rig;
class SubtreeEffect;

/// Draws a background, still or animated, over its node's rectangle, and keeps it loaded meanwhile.
class AdventureBackgroundView final : public Component {
 public:
  static constexpr float kRigHeight = 2400;
  static constexpr const char* IdleAnimation = "idle";

  /// An animated one starts over, and unless `playing` stays on its first frame.
  void Show(const AdventureBackgroundRef& background, bool playing);
  void Play();
  /// Shows nothing, and lets go of what it held.
  void Release();

  bool HasSkeleton() const { return _assets.Skeleton != nullptr; }
  float Aspect() const { return _aspect; }
  void SetGray(bool grey);
  /// Null for the usual look.
  void SetMaterial(std::shared_ptr<const Material> material);
  /// A reveal material of its own, with the settings of `colorRevealMaterial`. A rig and a picture take the same one.
  std::shared_ptr<RevealMaterial> CreateRevealMaterial(const RevealMaterial& colorRevealMaterial) const;

  /// Sizes the node to cover its parent, in place of leaving that to the owner.
  bool coverParent = false;

 private:
  void Build() override;
  void OnLayout() override { Fit(); }
  void OnDestroy() override { ReleaseHeld(); }
  void Fit();
  void Draw();
  void ReleaseHeld();

  Ref<Image> _image;
  Ref<Rig> _skeleton;
  Ref<SubtreeEffect> _effect;
  AdventureBackgroundType _acquired = AdventureBackgroundType::none;
  AdventureBackgroundAssets _assets;
  float _aspect = AdventureBackgroundRef::kDefaultAspect;
};

}  // namespace zv
