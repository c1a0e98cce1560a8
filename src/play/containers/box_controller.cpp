/*
 * Runs one box of the board by leaving the decisions about its contents to the storage and adding
 * geometry, touch handling, locking elements and visuals around them. ConfigureForLevel makes a
 * pooled box ready again: the body is sized, the leftovers of the previous level are cleared, and
 * the markers are laid out last. A press is tested against the elements and then announced through
 * signals. Shuffling, compacting and releasing change the storage first, then animate items or
 * break ropes from the result.
 */
#include "play/containers/box_controller.h"

#include <algorithm>
#include <set>
#include <utility>

#include "board/elements/box_element.h"
#include "board/elements/color_holder/custom_color_holder.h"
#include "board/elements/screw/barrier_model.h"
#include "board/layout/level_space.h"
#include "board/models/box_model.h"
#include "board/models/gate_model.h"
#include "core/scene/sorting_layers.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "play/containers/complete_box_fx.h"
#include "play/items/item_controller.h"
#include "play/release/box_release_orchestrator.h"
#include "ui/audio/audio_utils.h"

namespace zv {
namespace {

// Floor for the divisor in GetSpawnOffset, so that a level scale of zero cannot cause a division
// by zero.
constexpr float kMinLevelScale = 0.0001f;

}  // namespace

ZizoVazaBoxController::ZizoVazaBoxController(std::string_view plateArt)
    : ContainerController(TapRateLimitSeconds), _plateArt(plateArt) {}

ZizoVazaBoxController::~ZizoVazaBoxController() = default;

void ZizoVazaBoxController::Build() {
  // The base must build first: it creates the collider that is sized from the plate below.
  ContainerController::Build();
  // The pens are drawn from straight above, so one drawing serves every side the gate may face.
  const Sprite* plate = Art(_plateArt);
  _model = GetNode().AddChild("Model").Add<ZizoVazaBoxModel>(plate, plate, plate);
  _gateModel = GetNode().AddChild("GateModel").SetActive(false).Add<ZizoVazaGateModel>();
  Collider().size = _model->Renderer().Size();
  _releaseOrchestrator = std::make_unique<BoxReleaseOrchestrator>(*this);
}

void ZizoVazaBoxController::ConfigureForLevel(int slotCount, GateDirection gate, float spX, float spY, int visualSlots,
                                              bool isExtraHolder, bool isExpandable, Vec2 slotOffset) {
  _isExtraHolder = isExtraHolder;
  _isExpandableHolder = isExpandable;
  // The order matters. SetUpBody sets the gate and the number of slot markers; MaxSlots, which
  // sizes the reservation table, counts those markers, and ReconfigureLayout can only position
  // markers that exist.
  SetUpBody(slotCount, gate);
  _model->Init(gate);
  _gateModel->Init(gate, _sizeData);
  _storage.ResizeReservationTable(MaxSlots());
  ResetGameplayState();
  ReconfigureLayout(spX, spY, visualSlots, slotOffset);
}

void ZizoVazaBoxController::ResetGameplayState() {
  ResetStorage();
  _releaseOrchestrator->Reset();
  SetAllRenderersLayer(SortingLayers::kDefault);
  ClearItemStateVisuals();
  // Iterates over a copy, because a Clear that adds or removes a component would make the next
  // Elements call rebuild the cached list under the loop.
  for (const Ref<BoxElement>& element : std::vector(Elements())) element->Clear();
}

void ZizoVazaBoxController::Init() { _model->GetNode().SetLocalScale(1); }

void ZizoVazaBoxController::ReconfigureLayout(float spX, float spY, int visualSlots, Vec2 slotOffset) {
  PlaceMarkers(spX, spY, visualSlots, slotOffset);
}

void ZizoVazaBoxController::ResetStorage() {
  // The box goes on to serve another board, which must neither hear of this one's completion nor see its shakes.
  _completionShow.Stop();
  if (_completeFx) std::exchange(_completeFx, nullptr)->TakeBackFrom(*this);
  // Tweens are ended while the storage and the ropes still hold their contents; both are emptied
  // only afterwards.
  StopTweens(*this, /*complete=*/true);
  _storage.Reset();
  _ropes.ReturnAll();
}

// The pens are drawn from straight above, so an item parks on its very slot whichever way the gate faces.
Vec3 ZizoVazaBoxController::GetSpawnOffset() const {
  const Vec3 authored =
      ByGate(GateDir(), spawnOffsetRight, spawnOffsetLeft, spawnOffsetTop, spawnOffsetBottom, Vec3(0));
  // Multiplying by the box's world scale gives world units, and dividing by the level scale turns
  // those into level units. An authored offset of 1 on a box of world scale 0.6 in a level of
  // scale 0.5 becomes 1.2.
  return authored * GetNode().WorldScale() / std::max(kMinLevelScale, LevelSpace::Scale());
}

bool ZizoVazaBoxController::TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx) {
  return _storage.TryReserveEmptySlot(item, slotIdx);
}

bool ZizoVazaBoxController::TryReserveLongBand(ZizoVazaItemController& item, int& front, int& rear) {
  return _storage.TryReserveLongBand(item, front, rear);
}

void ZizoVazaBoxController::PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx) {
  _storage.PlaceItemDirectly(item, slotIdx);
}

void ZizoVazaBoxController::PlaceItemDirectlyLong(ZizoVazaItemController& item, int front, int rear) {
  _storage.PlaceItemDirectlyLong(item, front, rear);
}

void ZizoVazaBoxController::OnTouchDown(Vec2 /*worldPos*/, TouchContext context) {
  // A shuffle press asks only whether an element blocks boosters, so a box that is locked for
  // normal taps can still accept it. A complete box refuses both kinds.
  const bool refused = context == TouchContext::BoosterShuffle ? IsBoosterBlocked() : IsLocked();
  if (refused || IsComplete()) return;
  NotifyTapBlocked();
  OnPreTapped.Emit(*this);
  OnTapped.Emit(*this, context);
}

void ZizoVazaBoxController::NotifyTapBlocked() {
  const ZizoVazaItemController* peak = _storage.PeakItem_Inbox();
  // Only a peak item with an active blocker sets this off, but then all items are notified. The
  // loop runs over a copy of the list, so a reaction that alters the contents cannot disturb it.
  if (!peak || !peak->IsBlockerActive()) return;
  for (const ItemRef& item : ItemList(Items())) item->NotifyTapBlocked();
}

Vec3 ZizoVazaBoxController::GetReleaseGateLevel(const ZizoVazaItemController& /*item*/) const {
  return LevelSpace::ToLevel(GatePoint().Position());
}

ItemList ZizoVazaBoxController::ReleaseAllItems(int maxCount) {
  const ItemList released = _storage.ReleaseAllItems(maxCount);
  std::set<int> brokenGroups;
  for (const ItemRef& item : released) {
    const int groupId = item->ConnectedGroupId();
    if (groupId <= 0) continue;
    // The set makes each group's rope break once. If two released items share group 3, the first
    // inserts 3 and breaks the rope; the second finds 3 present and only leaves the group. The id
    // is read before ClearConnectedGroup for that reason.
    if (brokenGroups.insert(groupId).second) _ropes.ReleaseConnectedGroupModel(groupId);
    item->ClearConnectedGroup();
  }
  return released;
}

bool ZizoVazaBoxController::CanShuffle() const { return !IsBoosterBlocked() && !IsComplete() && _storage.CanShuffle(); }

void ZizoVazaBoxController::Shuffle() {
  AudioUtils::PlaySound(SoundEffectName::booster_use).Forget();
  // Taken before the shuffle, as it is the only record here of where each item stood.
  const SlotTable before = _storage.Slots();
  _storage.ShuffleItems();
  for (const ItemRef& item : ItemList(Items())) {
    // Items under an active blocker and items without a slot do not jump.
    if (item->IsBlockerActive() || item->AssignedSlotIdx() < 0) continue;
    const int landOrder = before.SortingRowOf(item->AssignedSlotIdx());
    const std::vector<int> oldSlots = before.SlotsOf(*item);
    // Passes the sorting rows of departure and landing, both read from the old table: an item
    // going from row 3 to row 1 gets 3 and 1. An item that had no slot before uses its landing row
    // for both.
    item->PlayJumpToSlot(0, oldSlots.empty() ? landOrder : before.SortingRowOf(oldSlots.front()), landOrder);
  }
  LiftRopesForJump();
}

void ZizoVazaBoxController::LiftRopesForJump() {
  if (_ropes.IsEmpty()) return;
  _ropes.SetConnectedGroupsLayer(SortingLayers::kBlock);
  // The ropes stay on the raised layer for exactly one jump, which fits Shuffle because its jumps
  // start without delay. The call belongs to this box, so the StopTweens in ResetStorage covers it
  // too.
  tween::DelayedCall(*this, ZizoVazaItemController::JumpDuration,
                     [this] { _ropes.SetConnectedGroupsLayer(SortingLayers::kDefault); });
}

void ZizoVazaBoxController::CompactSlots(float delay) {
  // The storage has already assigned the new slots when the jumps start; only the items it reports
  // as moved are animated.
  for (const ItemRef& item : _storage.CompactSlots()) item->PlayJumpToSlot(delay);
}

void ZizoVazaBoxController::ForceRestoreItemToSlot(ZizoVazaItemController& item, int slotIdx, int rearSlotIdx) {
  _storage.ForceRestoreItemToSlot(item, slotIdx, rearSlotIdx);
}

void ZizoVazaBoxController::ForceRemoveSettledItem(ZizoVazaItemController& item, ItemRemovalReason reason) {
  _storage.ForceRemoveSettledItem(item, reason);
}

const std::vector<Ref<BoxElement>>& ZizoVazaBoxController::Elements() const {
  const auto& components = GetNode().Components();
  // The component count is the cache key. While it equals the count of the last scan, the stored
  // list is returned without any casts.
  if (components.size() == _componentsSeen) return _elements;
  _componentsSeen = components.size();
  _elements.clear();
  for (const auto& component : components) {
    if (auto* element = dynamic_cast<BoxElement*>(component.get())) _elements.emplace_back(element);
  }
  // Refreshed together with the list, so both always come from the same scan.
  _customColorHolder = Ref(GetElement<CustomColorHolder>());
  return _elements;
}

bool ZizoVazaBoxController::IsLocked() const {
  return std::ranges::any_of(Elements(), [](const Ref<BoxElement>& element) { return element->IsLocking(); });
}

bool ZizoVazaBoxController::IsBoosterBlocked() const {
  return std::ranges::any_of(Elements(), [](const Ref<BoxElement>& element) { return element->IsBlockingBooster(); });
}

CustomColorHolder* ZizoVazaBoxController::CustomColorHolderRef() const {
  // Calling Elements first is what brings the cached holder up to date; reading the field alone
  // could give the result of an earlier scan.
  return Elements().empty() ? nullptr : _customColorHolder.Get();
}

bool ZizoVazaBoxController::IsCustomColorBox() const {
  const CustomColorHolder* holder = CustomColorHolderRef();
  return holder && holder->IsActive();
}

void ZizoVazaBoxController::RegisterBarrier(BarrierModel* barrier) {
  _barrier = Ref(barrier);
  // Passing null just drops the registration. A real barrier is moved under the box, so it turns
  // and travels with it.
  if (barrier) barrier->GetNode().SetParent(GetNode());
}

void ZizoVazaBoxController::RefreshBarrier() {
  if (!_barrier) return;
  // Both the gate side and the data size can change between levels, so the place is worked out
  // anew. With a height of 14, the barrier sits 7 units below its manual offset.
  const Vec2 position = _barrier->ManualOffset(GateDir()) - Vec2(0, _sizeData.y / 2);
  _barrier->GetNode().SetLocalPosition(Vec3(position, 0)).SetLocalRotation(0);
  _barrier->SetModel(GateDir());
  _barrier->Show();
}

void ZizoVazaBoxController::ClearItemStateVisuals() {
  // The barrier is reset but stays registered, so RefreshBarrier can show it again later.
  if (_barrier) _barrier->ResetForPool();
  _ropes.ReturnAll();
}

std::vector<SpriteRenderer*> ZizoVazaBoxController::GetAllRenderers() const {
  return GetNode().GetAllInChildren<SpriteRenderer>();
}

void ZizoVazaBoxController::SetAllRenderersLayer(std::string_view layer) {
  for (SpriteRenderer* renderer : GetAllRenderers()) renderer->SetSortingLayer(layer);
  for (const ItemRef& item : Items()) item->SetSorting(layer);
  _ropes.SetConnectedGroupsLayer(layer);
}

}  // namespace zv
