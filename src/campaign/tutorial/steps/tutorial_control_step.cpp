/*
 * Chooses two open boxes, holds them and their items on the tutorial's sorting layer, and points
 * at the first. `Show` starts a loop that lifts again in every frame, and `Hide` stops it and puts
 * the layers back. `_liftedBoxes` and `_liftedItems` record what has to be put back.
 */
#include "campaign/tutorial/steps/tutorial_control_step.h"

#include <algorithm>
#include <array>

#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr std::size_t kTargetCount = 2;
constexpr std::array kHintKeys{"tutorial_tap_box", "tutorial_same_animals"};

// Indices 0 and 1 pick a key; any other, such as 2, gives an empty hint.
std::string Hint(int index) {
  if (index < 0 || index >= std::ssize(kHintKeys)) return {};
  return LocalizeService::GetLocalizedString(TableName::Tutorial, kHintKeys[index]);
}

}  // namespace

auto TutorialControlStep::SelectTargets(const Boxes& boxes) const -> Boxes {
  Boxes open = boxes;
  std::erase_if(open, [](const auto& box) { return !box || box->IsLocked() || box->IsComplete(); });
  if (open.size() < kTargetCount) return {};
  // Boxes that can release something come first, otherwise in their old order. If only the third
  // of three open boxes can, the result is the third and the first.
  std::ranges::stable_partition(open, [](const auto& box) { return !box->IsEmpty() && box->CountReleasable() > 0; });
  open.resize(kTargetCount);
  return open;
}

void TutorialControlStep::Show(const Boxes& targets) {
  // Shown again after a revive, the boxes are lifted still.
  if (_liftedBoxes.empty()) {
    // `Hide` empties this list, so the targets of a restarted level are lifted afresh.
    _liftedBoxes = targets;
    KeepLifted(_lifting.Token()).Forget();
  }
  PointAt(*targets.front(), TutorialHandDirection::right_down, Hint(stepConfig.param1));
}

/// Items of the previous tap may still be on their way in, and would vanish under a lifted box.
Task<> TutorialControlStep::KeepLifted(CancelToken cancel) {
  while (true) {
    for (const auto& box : _liftedBoxes) {
      if (box) Lift(*box);
    }
    co_await NextFrame(cancel);
  }
}

void TutorialControlStep::Lift(ZizoVazaBoxController& box) {
  box.SetAllRenderersLayer(TutorialLayer);
  ItemList items = box.Items();
  // Reservations bring in the items that are still on their way to a slot; null entries are
  // skipped below.
  for (int slot = 0; slot < box.MaxSlots(); ++slot) items.emplace_back(box.GetReservation(slot));
  for (const ItemRef& item : items) {
    if (!item || std::ranges::count(_liftedItems, item) > 0) continue;
    item->SetSorting(TutorialLayer);
    _liftedItems.push_back(item);
  }
}

void TutorialControlStep::Hide() {
  // Without this the loop would run on, and the next `Show` would start a second one beside it.
  _lifting.Cancel();
  for (const auto& box : std::exchange(_liftedBoxes, {})) {
    if (box) box->SetAllRenderersLayer(DefaultLayer);
  }
  for (const auto& item : std::exchange(_liftedItems, {})) {
    if (item) item->SetSorting(DefaultLayer);
  }
}

}  // namespace zv
