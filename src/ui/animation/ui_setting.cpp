/*
 * Reads the setting once and makes from it the one animation factory that callers share. The first
 * call of `AnimationFactory` triggers both steps, through `Instance`.
 */
#include "ui/animation/ui_setting.h"

#include "engine/assets/asset_store.h"
#include "engine/base/process_state.h"
#include "ui/animation/backend/sequence_animation_factory.h"
#include "ui/animation/backend/value_tween_animation_factory.h"

namespace zv {

const UISetting& UISetting::Instance() {
  static const Owned<UISetting> instance{[] {
    const auto asset = AssetStore::Get<UISetting>(kKey);
    // Copies the asset's value, so the kept setting does not depend on the loaded asset staying
    // alive.
    return asset ? *asset : UISetting{};
  }};
  return *instance;
}

const IUIAnimationFactory& UISetting::AnimationFactory() {
  static const Owned<std::shared_ptr<IUIAnimationFactory>> factory{[] { return Instance().GetFactory(); }};
  return **factory;
}

std::shared_ptr<IUIAnimationFactory> UISetting::GetFactory() const {
  // Every other provider, `OtherBackEnd` included, gets the sequence factory.
  if (provider == UIAnimationProvider::ValueBackEnd) return std::make_shared<ValueTweenAnimationFactory>();
  return std::make_shared<SequenceAnimationFactory>();
}

}  // namespace zv
