/*
 * A tap opens a session or joins the running one: its cars are listed, sent to queue at the gate,
 * and given a reserved landing point on the path. One monitor routine then tests the car whose
 * turn it is and launches it, and the end of each flight comes back through OnReleaseDone. The
 * gate stays reserved until the car released last has landed, and its removal is what lets the
 * monitor finish. The entry point is worked out once per session, because the gate is registered,
 * found and removed by that same distance.
 */
#include "play/release/box_release_orchestrator.h"

#include <utility>

#include "board/config/zizo_vaza_config.h"
#include "board/layout/level_space.h"
#include "board/models/item_model.h"
#include "core/config/config_service.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/items/item_motion.h"
#include "play/path/path_controller.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"

namespace zv {
namespace {

constexpr float kReleaseSoundGap = 0.05f;
constexpr float kMinEntryOffset = 0.001f;

}  // namespace

void BoxReleaseOrchestrator::Init(ZizoVazaPathController* pathCtrl) { _pathCtrl = Ref(pathCtrl); }

// The cast to a reference throws std::bad_cast for a container that is not a component.
Component& BoxReleaseOrchestrator::Runner() const { return dynamic_cast<Component&>(_container); }

bool BoxReleaseOrchestrator::IsExpandableBox() const {
  const auto* box = dynamic_cast<const ZizoVazaBoxController*>(&_container);
  return box && box->IsExpandableHolder();
}

void BoxReleaseOrchestrator::OnTapped(const ItemList& items) {
  if (items.empty()) return;
  _container.SetReleasing(true);
  for (const ItemRef& item : items) {
    if (ZizoVazaItemModel* model = item->Model()) model->PlayReaction(ConfigService::Get<ZizoVazaConfig>().car.tapAnim);
  }

  // Only the tap that finds the flag unset works out the entry point and starts the monitor. A
  // second monitor would launch from the same queue.
  const bool isNewSession = !std::exchange(_session.IsActive, true);
  // Before the gate, which makes room for the longest of the cars in flight.
  AppendToSession(items);
  if (isNewSession) CalculateEntryPoint();
  // A session outlives its gate until the monitor's next turn, and a tap may come first.
  if (!_hasGate) RegisterGate();
  if (isNewSession) _releaseRoutine = Runner().StartRoutine(ReleaseTriggerMonitorRoutine());
}

void BoxReleaseOrchestrator::AppendToSession(const ItemList& items) {
  Enlist(items);
  // This needs Enlist to have run, since it looks the car up in the lanes. The lane of the first
  // tapped car sets off at once, the other after the stagger.
  const bool leftLeads = IsInChainA(items.front());
  MoveChainToStaging(leftLeads ? _session.ChainA : _session.ChainB, 0);
  MoveChainToStaging(leftLeads ? _session.ChainB : _session.ChainA, ChainStaggerDelay());
}

void BoxReleaseOrchestrator::Enlist(const ItemList& items) {
  for (const ItemRef& item : items) {
    _session.Merged.push_back(item);
    _pathCtrl->NotifyReleaseStarted(item.Get(), &_container);
    // The sign of x in the container's own space picks the lane, so a turned box still sorts
    // correctly: -0.2 goes to ChainA, while 0 and 0.2 go to ChainB.
    const bool isLeft = _container.Transform().ToLocal(item->GetNode().Position()).x < 0;
    (isLeft ? _session.ChainA : _session.ChainB).push_back(item);
  }
}

bool BoxReleaseOrchestrator::IsInChainA(const ItemRef& item) const {
  return std::ranges::count(_session.ChainA, item) > 0;
}

Routine BoxReleaseOrchestrator::ReleaseTriggerMonitorRoutine() {
  while (_pathCtrl && (_session.HasWaiting() || _hasGate)) {
    // A car that no longer exists leaves a null entry, which has to go before MayReleaseNext
    // dereferences it. Only the last branch waits a frame, so the car behind is tested at once.
    if (_session.HasWaiting() && !_session.Next()) {
      PruneRemovedSessionItems({_session.Next()});
    } else if (_session.HasWaiting() && MayReleaseNext()) {
      ReleaseNextItem();
    } else {
      co_await NextFrame();
    }
  }
  EndSession();
}

bool BoxReleaseOrchestrator::MayReleaseNext() {
  const ItemRef next = _session.Next();
  const bool isClear = WaitReleaseClear();
  _heldByForeign = !isClear && IsBlockedByForeign(*next);
  // A car still on its way to its place is left alone here; MoveItemToStaging reads _heldByForeign
  // when it arrives and brakes it then.
  if (_heldByForeign && !IsStaging(next)) BrakeInBox(next);
  return isClear;
}

void BoxReleaseOrchestrator::ReleaseNextItem() {
  const ItemRef next = _session.Next();
  // The lane has to be picked before LeaveChains, after which the car is in neither. The cars left
  // in it then close up without a delay.
  const ItemList& chain = IsInChainA(next) ? _session.ChainA : _session.ChainB;
  _session.LeaveChains(next);
  MoveChainToStaging(chain, 0);

  // A staging move left running would go on setting the car's position during its flight. Leaving
  // _brakedInBox keeps the end of a brake reaction from putting the running car back to idle.
  StopStaging(next);
  std::erase(_brakedInBox, next);
  if (IsExpandableBox()) next->PlayWaterDisappear();
  next->PlayRun();
  VibrationHelper::Vibrate(VibrationType::ANIMAL);
  AudioUtils::PlaySoundOnlyOne(SoundEffectName::ingame_hit_animal, kReleaseSoundGap).Forget();
  LaunchNext();
}

void BoxReleaseOrchestrator::LaunchNext() {
  const ItemRef next = _session.Next();
  // Built before the index moves on, while Previous() is still the car ahead: at index 2, Ahead is
  // entry 1 and the launched car is entry 2. The lateness is used up here, so the next car does
  // not inherit it.
  ZizoVazaItemController::ReleaseCurveParams params{
      .Ahead = _session.Previous(),
      .LateBy = std::exchange(_releaseLateBy, 0),
      .EntryLevel = _entryLevel,
      .EntryRot = _entryRot,
      .EntryDist = _entryDist,
      .ExitSpeed = _pathCtrl->ToLevelSpeed(ConfigService::Get<ZizoVazaConfig>().car.boxExitSpeed_bezier),
      .SpacingNT = _pathCtrl->GapSpacing(),
      .CarLength = next->LengthAlongForwardinLevel(),
      .Box = _container,
      .PathCtrl = _pathCtrl,
      .OnDone = Bind(this, [this, next] { OnReleaseDone(next); })};
  ++_session.NextMergedIdx;
  next->NotifyReleased();
  next->BeginRelease(&Runner(), std::move(params));
}

void BoxReleaseOrchestrator::OnReleaseDone(const ItemRef& item) {
  _pathCtrl->NotifyReleaseFinished(item.Get());
  // An earlier car that lands after the last one was launched does not match Previous(), so the
  // gate stays for the one still in flight.
  if (!_session.HasWaiting() && _session.Previous() == item) UnregisterGate();
}

void BoxReleaseOrchestrator::PruneRemovedSessionItems(const ItemList& removedItems) {
  if (!_session.IsActive) return;
  for (const ItemRef& item : removedItems) {
    // Each call drops one entry, and a car can be listed twice.
    while (Forget(item)) {
    }
  }
  UnregisterGateIfAllLanded();
}

void BoxReleaseOrchestrator::Withdraw(const ItemList& items) {
  // One call per car takes out only its latest entry, unlike pruning, so an entry from an earlier
  // tap stays.
  for (const ItemRef& item : items) Forget(item);
  UnregisterGateIfAllLanded();
  if (!_hasGate) EndSession();
}

bool BoxReleaseOrchestrator::Forget(const ItemRef& item) {
  StopStaging(item);
  std::erase(_brakedInBox, item);
  return _session.Remove(item);
}

void BoxReleaseOrchestrator::UnregisterGateIfAllLanded() {
  const ItemRef last = _session.Previous();
  // While the car released last is still in flight, the gate is left for OnReleaseDone to remove.
  if (!_session.HasWaiting() && !(last && last->IsReleaseRunning())) UnregisterGate();
}

void BoxReleaseOrchestrator::EndSession() {
  Reset();
  _container.SetReleasing(false);
}

// Flights already begun are not stopped here. When they end they still report to the path, but
// match nothing in the cleared session.
void BoxReleaseOrchestrator::Reset() {
  _releaseRoutine.Stop();
  for (const StagingMove& move : _stagingMoves) move.routine.Stop();
  _stagingMoves.clear();
  _session.Clear();
  _brakedInBox.clear();
  _heldByForeign = _heldByCadence = false;
  _releaseLateBy = 0;
  UnregisterGate();
}

void BoxReleaseOrchestrator::CalculateEntryPoint() {
  const ZizoVazaConfig& config = ConfigService::Get<ZizoVazaConfig>();
  const BakedPath& path = _pathCtrl->Path();
  float distance = path.FindNearestDistance(_pathCtrl->GetNode().ToLocal(_container.GatePoint().Position()));

  const float offset = config.level.EffectiveBoxScale() * config.car.gateEntryOffset;
  if (offset > kMinEntryOffset) {
    // The offset is laid off in a straight line along the path's direction and then brought back
    // to the nearest point of the path, so on a bend the distance gained can differ from the
    // offset.
    const Vec2 ahead = Normalized(Vec2(path.GetDirectionAtDistance(distance))) * offset;
    distance = path.FindNearestDistance(Vec3(Vec2(path.GetPositionAtDistance(distance)) + ahead, 0));
  }
  _entryDist = WrapPathDistance(distance, path.TotalLength());
  _entryLevel = Vec3(Vec2(path.GetPositionAtDistance(_entryDist)), kItemPathDepth);
  _entryRot = LevelSpace::DirToRot(path.GetDirectionAtDistance(_entryDist));
}

void BoxReleaseOrchestrator::RegisterGate() {
  _pathCtrl->RegisterGate(_entryDist, &_container);
  _hasGate = true;
}

void BoxReleaseOrchestrator::UnregisterGate() {
  // Clearing the flag first makes a second call harmless, and does so even when the path
  // controller is gone.
  if (std::exchange(_hasGate, false) && _pathCtrl) _pathCtrl->UnregisterGate(_entryDist, &_container);
}

const ActiveGate* BoxReleaseOrchestrator::Gate() const {
  return _hasGate ? _pathCtrl->FindGate(_entryDist, &_container) : nullptr;
}

}  // namespace zv
