// The box's side of completion: the show, and the events that follow it.

#include <algorithm>

#include <fmt/format.h>

#include "board/builder/pool_key.h"
#include "board/models/gate_model.h"
#include "core/messenger/world_messenger.h"
#include "core/pool/pool_service.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "play/containers/box_controller.h"
#include "play/containers/complete_box_fx.h"
#include "play/items/item_controller.h"
#include "play/messages/board_messages.h"

namespace zv {

void ZizoVazaBoxController::PlayCompleteShakeSequence() {
  // Stopping a show still under way keeps it from firing its events as well as the new one.
  _completionShow.Stop();
  _completionShow = StartRoutine(CompletionShow());
}

Routine ZizoVazaBoxController::CompletionShow() {
  const ItemList items = ItemsFarthestFirst();
  // Rounded up, so five items make three pairs, the last with a single car.
  const std::size_t pairs = (items.size() + 1) / 2;
  // Spaces the pairs so that the last shake ends with the total. With a total of 1.0, a shake of
  // 0.4 and three pairs, the gap is 0.3: they start at 0, 0.3 and 0.6. A shake longer than the
  // total gives no gap.
  const float gap =
      pairs < 2 ? 0 : std::max(0.0f, (boxShakeTotalDuration - carShakeDuration) / static_cast<float>(pairs - 1));
  for (std::size_t first = 0; first < items.size(); first += 2) {
    ShakeCar(items[first]);
    if (first + 1 < items.size()) ShakeCar(items[first + 1]);
    // After the last pair it waits a whole shake, so the events come once that shake's time is
    // over. A box without items fires them at once.
    co_await Delay(first + 2 < items.size() ? gap : carShakeDuration);
  }
  FireCompleteEvents();
}

ItemList ZizoVazaBoxController::ItemsFarthestFirst() const {
  ItemList items = Items();
  // Empty slots count as distance 0 and so sort towards the end; items equally far away keep the
  // box's order.
  std::ranges::stable_sort(items, std::greater{}, [gate = GatePoint().Position()](const ItemRef& item) {
    return item ? glm::distance(item->GetNode().Position(), gate) : 0.0f;
  });
  return items;
}

void ZizoVazaBoxController::ShakeCar(const ItemRef& item) {
  if (!item) return;
  Node& car = item->GetNode();
  const float rest = car.LocalRotation();
  // Three equal swings, to one side, to the other and back to the starting angle, fill the shake's
  // duration.
  const float swing = carShakeDuration / 3;
  Sequence(*this)
      .Append(tween::Rotate(car, rest + carShakeAngle, swing).Eased(Ease::OutQuad))
      .Append(tween::Rotate(car, rest - carShakeAngle, swing).Eased(Ease::InOutSine))
      .Append(tween::Rotate(car, rest, swing).Eased(Ease::InQuad));
}

void ZizoVazaBoxController::FireCompleteEvents() {
  _gateModel->PlayCompletePop();
  SpawnCompleteFx();
  OnComplete.Emit(*this);
  WorldMessenger::Pub(BoxCompletedMessage{*this, PeakColor()});
  // Loops over a copy, so that the walk stays valid if a notified item changes the box's contents.
  for (const ItemRef& item : ItemList(Items())) {
    if (item) item->NotifyMyBoxCompleted();
  }
}

void ZizoVazaBoxController::SpawnCompleteFx() {
  ZizoVazaCompleteBoxFx* effect = nullptr;
  // A failed spawn costs only the effect: it is logged, and the events that follow still go out.
  try {
    effect = PoolService::Spawn<ZizoVazaCompleteBoxFx>(ZizoVazaPoolKey::CompleteBoxFx);
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("[ZizoVaza] Cannot spawn '{0}' from pool: {1}. Hãy đăng ký hiệu ứng với key '{0}'.",
                             ZizoVazaPoolKey::CompleteBoxFx, error.what()));
  }
  if (!effect) return;
  const Node& box = GetNode();
  // The local position and scale match the box's only because the effect gets the same parent.
  effect->GetNode().SetParent(*box.Parent()).SetLocalPosition(box.LocalPosition()).SetLocalScale(box.LocalScale());
  effect->SetSource(*this);
  _completeFx = Ref(effect);
  effect->Play(Random::Cosmetic().Range(0, ZizoVazaCompleteBoxFx::kVariantCount));
}

// Sends the same signal and message as FireCompleteEvents, but without the gate's pop, the effect
// or the notice to the items.
void ZizoVazaBoxController::FireClearableSetEvents() {
  OnComplete.Emit(*this);
  WorldMessenger::Pub(BoxCompletedMessage{*this, PeakColor()});
}

// Publishes the message alone, with the caller's color instead of PeakColor; OnComplete is not
// emitted.
void ZizoVazaBoxController::NotifyTowelSetCompleted(ItemColor coverColor) {
  WorldMessenger::Pub(BoxCompletedMessage{*this, coverColor});
}

}  // namespace zv
