/*
 * Plays a burst and returns it to the pool, either when its countdown ends or earlier when its
 * source box takes it back.
 */
#include "play/containers/complete_box_fx.h"

#include "board/builder/pool_key.h"
#include "core/pool/pool_service.h"
#include "core/scene/sorting_layers.h"
#include "engine/rig/rig.h"

namespace zv {

void ZizoVazaCompleteBoxFx::Build() {
  _skeleton = GetNode().Add<Rig>("box_complete");
  _skeleton->SetSortingLayer(SortingLayers::kBlock);
}

void ZizoVazaCompleteBoxFx::Play(int variant) {
  // With three clips, variant 5 plays clip 2 and -1 plays clip 0. Without clips, the countdown
  // still runs.
  if (const auto& data = _skeleton->Data(); data && !data->clips.empty())
    _skeleton->Play(data->clips[Clamp(variant, 0, static_cast<int>(data->clips.size()) - 1)].name);
  _despawnRoutine.Stop();
  _despawnRoutine = StartRoutine(DespawnLater());
}

Routine ZizoVazaCompleteBoxFx::DespawnLater() {
  co_await Delay(kLifeSeconds);
  _source = nullptr;
  PoolService::Despawn(ZizoVazaPoolKey::CompleteBoxFx, GetNode());
}

void ZizoVazaCompleteBoxFx::TakeBackFrom(const Component& source) {
  // The source is cleared on every return, so a late call cannot despawn the burst twice.
  if (_source != &source) return;
  _despawnRoutine.Stop();
  _source = nullptr;
  PoolService::Despawn(ZizoVazaPoolKey::CompleteBoxFx, GetNode());
}

}  // namespace zv
