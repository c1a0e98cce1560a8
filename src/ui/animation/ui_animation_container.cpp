/*
 * Keeps one list of built animations for each key and runs it on demand. Lists are built when the
 * component is created or rebuilt, and a play only looks its list up and restarts it. `Play` hands
 * the request to `AnimationService`, while the private `StartPlaying` attaches the callbacks and
 * starts the list.
 */
#include "ui/animation/ui_animation_container.h"

#include "engine/scene/node.h"
#include "ui/animation/animation_service.h"
#include "ui/animation/ui_animation_builder.h"
#include "ui/animation/ui_setting.h"

namespace zv {

void UIAnimationContainer::Rebuild() {
  for (const AnimationEntry& entry : _entries) RebuildKey(entry.Key);
}

void UIAnimationContainer::RebuildKey(const std::string& key) {
  const AnimationAsset data = DataFor(key);
  // An empty key, an unknown one or an entry without an asset leaves what was built before
  // untouched.
  if (key.empty() || !data) return;
  // Must come before the assignment, which drops the old list: after it, `Stop` would no longer
  // find those animations.
  Stop(key);
  _runtime[key] = UIAnimationBuilder::Build(UISetting::AnimationFactory(), data.get(), GetNode(), false);
}

void UIAnimationContainer::Play(const std::string& key, Action onStart, Action onComplete) {
  AnimationService::Play(this, key, std::move(onStart), std::move(onComplete));
}

void UIAnimationContainer::StartPlaying(const std::string& key, Action onStart, Action onComplete) {
  const AnimationList animations = GetAnimations(key);
  if (animations.empty()) {
    if (onStart) onStart();
    if (onComplete) onComplete();
    return;
  }
  OneShotHooks& hooks = _hooks[key];
  hooks.Clear();
  // The callbacks are attached before any restart, so that the start is not missed. The end is
  // reported by the last animation of the list, even when an earlier one runs longer.
  hooks.HookStart(*animations.front(), std::move(onStart));
  hooks.HookComplete(*animations.back(), std::move(onComplete));
  for (const AnimationPtr& animation : animations) animation->Restart();
}

void UIAnimationContainer::Stop(const std::string& key) {
  _hooks.erase(key);
  for (const AnimationPtr& animation : GetAnimations(key)) animation->Stop();
}

void UIAnimationContainer::StopAll() {
  for (const AnimationEntry& entry : _entries) Stop(entry.Key);
}

AnimationList UIAnimationContainer::GetAnimations(const std::string& key) const {
  const auto found = _runtime.find(key);
  return found == _runtime.end() ? AnimationList() : found->second;
}

AnimationAsset UIAnimationContainer::DataFor(const std::string& key) const {
  const auto entry = std::ranges::find(_entries, key, &AnimationEntry::Key);
  return entry == _entries.end() ? nullptr : entry->Data;
}

// Only the entries are passed on. The copy builds its own animations, for its own node, when it is
// created.
void UIAnimationContainer::CloneTo(Node& node) const { node.Add<UIAnimationContainer>(_entries); }

}  // namespace zv
