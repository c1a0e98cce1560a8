/*
 * Builds the animal's rig, ripples and dust, and drives their skins, clips and effects on request.
 * Build makes the nodes and then records their defaults, which the reset methods go back to. Init
 * dresses the visual for a use, and ResetForPool undoes what that use left behind. Looks go
 * through the virtual ForEachSkeleton, so a subclass with a second rig has it dressed, hidden and
 * tinted too; clips and pausing go through ForEachAnimated, which adds the registered followers.
 */
#include "board/models/item_model.h"

#include <utility>

#include <fmt/format.h>

#include "board/config/zizo_vaza_config.h"
#include "core/config/config_service.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "play/items/item_shadow.h"
#include "ui/animation/animation_service.h"
#include "ui/animation/tween_world_animation.h"

namespace zv {
namespace {

constexpr std::string_view kAnimIdle = "idle";
constexpr std::string_view kAnimRun = "run";
constexpr std::string_view kAnimDisappear = "disapear";

// At 6 pulses a second one pulse lasts about 0.17 seconds, and halfway through it the visual
// stands at 1.25 times its scale.
constexpr float kPulsesPerSecond = 6;
constexpr float kPulseGrowth = 0.25f;
/// Where the dust rises, just behind the hind feet.
constexpr float kDustY = -0.7f;

/// Puffs that hang in the air behind the animal and swell as they fade.
ParticleSettings Dust() {
  return {.sprites = {Art("Elements/dust")},
          .lifetime = {0.25f, 0.4f},
          .box = {0.7f, 0.1f},
          .direction = -90,
          .spread = 120,
          .speed = {0.3f, 0.9f},
          .size = {0.55f, 0.8f},
          .sizeOverLife = AnimationCurve::Linear(0, 0.6f, 1, 1.1f),
          .rotation = {0, 360},
          .colorOverLife = {kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0)},
          .worldSpace = true,
          .maxParticles = 12};
}

void StartEffect(ParticleSystem& effect) {
  effect.GetNode().SetActive(true);
  effect.Play();
}

void ShowLooping(Rig& rig, std::string_view clip) {
  rig.GetNode().SetActive(true);
  rig.Loop(clip);
}

}  // namespace

// BuildParts has to come first, because the lines after it read `_skeleton`, and the sorting
// capture can record just the renderers that exist by then.
void ZizoVazaItemModel::Build() {
  BuildParts();
  _defaultData = _skeleton->Data();
  _defaultSkin = _skeleton->Skin();
  _forwardOffsetDegrees = Anim().LocalRotation();
  _reaction = Anim().Add<TweenWorldAnimation>();
  _reaction->OnComplete.Connect(this, &ZizoVazaItemModel::OnReactionComplete);
  CaptureSortingDefaults();
}

void ZizoVazaItemModel::BuildParts() {
  AddAnimal(GetNode());
  AddDust(GetNode());
}

void ZizoVazaItemModel::AddAnimal(Node& parent) {
  const auto addRipple = [&parent](const char* key) -> Rig& {
    Rig& ripple = parent.AddChild(key).SetActive(false).Add<Rig>(key);
    ripple.SetSortingOrder(kGroundFxOrder);
    return ripple;
  };
  _waterTrail = addRipple("water_trail");
  _water = addRipple("water");
  _skeleton = AddSkeleton(parent, "animal", kAnimalOrder);
  // This is the "body" node that AddSkeleton puts between the parent and "anim", so it can be
  // moved apart from reactions, which move "anim".
  _body = Ref(Anim().Parent());
}

void ZizoVazaItemModel::AddDust(Node& parent) {
  const auto addEffect = [&parent](const char* name) -> ParticleSystem& {
    ParticleSystem& effect = parent.AddChild(name).At(0, kDustY).SetActive(false).Add<ParticleSystem>(Dust());
    effect.SetSortingOrder(kGroundFxOrder);
    return effect;
  };
  _startFx = addEffect("car_start");
  _startFx->settings.burst = 6;
  _startFx->settings.speed = {1.5f, 3};

  _trailFx = addEffect("car_trail");
  _trailFx->settings.rateOverDistance = 1.4f;
  _trailFx->settings.loop = true;
}

Rig& ZizoVazaItemModel::AddSkeleton(Node& parent, std::string_view rigKey, int order) {
  Rig& skeleton = parent.AddChild("body").AddChild("anim").Add<Rig>(rigKey);
  skeleton.SetSortingOrder(order);
  return skeleton;
}

// Stays empty when no shadow hangs below the visual, which is why the uses of `_shadow` check it.
void ZizoVazaItemModel::OnCreate() { _shadow = Ref(GetNode().GetInChildren<ItemShadow>(true)); }

Node& ZizoVazaItemModel::Anim() const { return _skeleton->GetNode(); }

void ZizoVazaItemModel::Init(ItemColor color) {
  // Done ahead of the early returns, so a visual that was lifted is put back even when the colour
  // has no entry.
  ResetDefaultSortingLayer();
  // Never loaded is a fault of the start-up, raised as such; a load that gave nothing leaves the visual undressed.
  if (!ConfigService::IsRegistered<ZizoVazaConfig>()) static_cast<void>(ConfigService::Get<ZizoVazaConfig>());
  const auto* config = ConfigService::Find<ZizoVazaConfig>();
  if (!config) return Log::Error("[ZizoVazaItemModel] ZizoVazaConfig not loaded");
  const auto entry = config->TryGet(color);
  if (!entry) return Log::Warning(fmt::format("[ZizoVazaItemModel] No ColorMap entry for {}", color));

  ApplySkin(entry->skin);
  PlayIdle();
  if (!_shadow) return;
  // From here on the shadow is a sibling of the visual, so scaling the visual, as a pulse does, no
  // longer scales the shadow with it.
  _shadow->GetNode().SetParent(*GetNode().Parent(), true);
  _shadow->Init(*this);
  _shadow->ApplyShadowColor();
}

void ZizoVazaItemModel::ResetForPool() {
  StopRevealPulse();
  StopTweens(GetNode(), true);
  // Passing the whole mask as the hider clears every bit at once: 5 & ~5 is 0, whoever had hidden
  // the skeletons.
  SetSkeletonsHidden(_hiders, false);
  if (_shadow) _shadow->ApplyShadowColor();
  SetShadowActive(true);
  StopAllFX();
  StopWaterFX();
  // Comes before the followers are forgotten, so that they get their time scale of 1 back as well.
  SetPaused(false);
  _followers.clear();
  // Dropped before the reaction is restored, so a callback from the last use can't reach the next
  // one.
  _onReactionComplete = nullptr;
  RestoreReaction();
}

void ZizoVazaItemModel::ForEachSkeleton(const std::function<void(Rig&)>& action) const { action(*_skeleton); }

void ZizoVazaItemModel::ForEachAnimated(const std::function<void(Rig&)>& action) const {
  ForEachSkeleton(action);
  for (const Ref<Rig>& follower : _followers) {
    // A follower may have been destroyed without being unregistered.
    if (follower) action(*follower);
  }
}

void ZizoVazaItemModel::ApplySkin(ZizoVazaItemSkin skin) {
  if (_shadow) _shadow->ApplySkin(skin);
  ForEachSkeleton([skin](Rig& rig) { rig.SetSkin(ZizoVazaItemSkinNames::NameOf(skin)); });
}

void ZizoVazaItemModel::SetSkeleton(std::string_view rigKey, std::string_view skinName) {
  _skeleton->SetData(rigKey, skinName);
  PlayIdle();
}

void ZizoVazaItemModel::ResetSkeleton() {
  // With the default rig still in place nothing is touched, so a skin that was changed on it stays
  // and the clip runs on.
  if (_skeleton->Data() == _defaultData) return;
  _skeleton->SetData(_defaultData, _defaultSkin);
  PlayIdle();
}

void ZizoVazaItemModel::SetSkeletonsHidden(int hider, bool hidden) {
  // Each hider owns its bits. If 1 and 2 both hide, the mask is 3; when 1 shows again it is 2 and
  // the skeletons stay hidden, and when 2 does too it is 0 and they appear.
  _hiders = hidden ? _hiders | hider : _hiders & ~hider;
  ForEachSkeleton([this](Rig& rig) { rig.GetNode().SetActive(_hiders == 0); });
}

void ZizoVazaItemModel::TintSkeletons(Color color) {
  ForEachSkeleton([color](Rig& rig) { rig.SetColor(color); });
}

void ZizoVazaItemModel::PlayIdle() {
  ForEachAnimated([](Rig& rig) { rig.Loop(kAnimIdle); });
}

void ZizoVazaItemModel::PlayRun() {
  ForEachAnimated([](Rig& rig) { rig.Loop(kAnimRun); });
}

bool ZizoVazaItemModel::IsRunAnim() const { return _skeleton->CurrentClip() == kAnimRun; }

void ZizoVazaItemModel::SetPaused(bool paused) {
  _paused = paused;
  ForEachAnimated([paused](Rig& rig) { rig.SetTimeScale(paused ? 0 : 1); });
}

void ZizoVazaItemModel::RegisterFollower(Rig* follower) {
  // Null and a rig that is registered already are ignored, so no follower is driven twice.
  if (!follower || std::ranges::count(_followers, follower, &Ref<Rig>::Get) > 0) return;
  _followers.emplace_back(follower);
  // A late follower takes over the clip and the pause that the animal is in, instead of waiting
  // for the next change.
  if (const std::string_view clip = _skeleton->CurrentClip(); !clip.empty()) follower->Loop(clip);
  follower->SetTimeScale(_paused ? 0 : 1);
}

void ZizoVazaItemModel::UnregisterFollower(Rig* follower) {
  if (!follower) return;
  // A follower that is let go during a pause would otherwise stay frozen, since ResumeAnimation no
  // longer reaches it.
  follower->SetTimeScale(1);
  std::erase(_followers, follower);
}

void ZizoVazaItemModel::PlayReaction(std::shared_ptr<UIAnimationData> data, Action onComplete) {
  if (!data) {
    if (onComplete) onComplete();
    return;
  }
  // The running reaction is undone before its data is replaced, so the new one does not start from
  // a half-finished pose.
  RestoreReaction();
  _onReactionComplete = std::move(onComplete);
  _reaction->UIAnimationData = std::move(data);
  _reaction->Rebuild();
  _reaction->Play();
}

void ZizoVazaItemModel::RestoreReaction() {
  if (_reaction->IsPlaying()) AnimationService::Restore(_reaction.Get());
}

void ZizoVazaItemModel::OnReactionComplete() {
  // The member is emptied before the call, so the callback may start another reaction without its
  // new callback being wiped afterwards.
  if (const Action onComplete = std::exchange(_onReactionComplete, nullptr)) onComplete();
}

void ZizoVazaItemModel::PlayRevealPulse() {
  // Without this, a pulse begun during another would save the swollen scale as the one to return
  // to, and the visual would grow for good.
  StopRevealPulse();
  _pulse = StartRoutine(RevealPulse());
}

Routine ZizoVazaItemModel::RevealPulse() {
  _scaleBeforePulse = GetNode().LocalScale();
  for (float t = 0; t < 1;) {
    t += Time::Delta() * kPulsesPerSecond;
    // The factor follows half a sine wave: t = 0.5 gives 1.25 and t = 1 gives 1. The clamp keeps a
    // long last frame, where t passes 1, from shrinking the visual below its scale.
    GetNode().SetLocalScale(*_scaleBeforePulse * (1 + kPulseGrowth * std::sin(Clamp01(t) * kPi)));
    co_await NextFrame();
  }
  // Sets the saved scale itself, free of the rounding in the sine.
  StopRevealPulse();
}

void ZizoVazaItemModel::StopRevealPulse() {
  _pulse.Stop();
  // Taking the value out makes a second stop harmless: it finds nothing saved and leaves a scale
  // that was set since then alone.
  if (const auto scale = std::exchange(_scaleBeforePulse, std::nullopt)) GetNode().SetLocalScale(*scale);
}

void ZizoVazaItemModel::SetShadowActive(bool active) {
  if (_shadow) _shadow->GetNode().SetActive(active);
}

void ZizoVazaItemModel::SetTrailActive(bool active) {
  if (active) return StartEffect(*_trailFx);
  _trailFx->GetNode().SetActive(false);
}

void ZizoVazaItemModel::PlayStartFX() { StartEffect(*_startFx); }

void ZizoVazaItemModel::StopAllFX() {
  _startFx->GetNode().SetActive(false);
  SetTrailActive(false);
}

void ZizoVazaItemModel::PlayWaterIdle() { ShowLooping(*_water, kAnimIdle); }

void ZizoVazaItemModel::PlayWaterRun() {
  ShowLooping(*_water, kAnimRun);
  ShowLooping(*_waterTrail, kAnimRun);
}

void ZizoVazaItemModel::PlayWaterDisappear() {
  for (Rig* ripple : {_water.Get(), _waterTrail.Get()}) {
    // Each ripple switches its own node off when its clip is over, so the fade is seen to its end.
    ripple->Play(kAnimDisappear, false, [ripple] { ripple->GetNode().SetActive(false); });
  }
}

void ZizoVazaItemModel::StopWaterFX() {
  _water->GetNode().SetActive(false);
  _waterTrail->GetNode().SetActive(false);
}

}  // namespace zv
