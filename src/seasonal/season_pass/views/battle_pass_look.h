#pragma once

#include "engine/base/signal.h"
#include "engine/navigation/view.h"
#include "ui/service/ui_service.h"

namespace zv {

class Node;
class TimeRemainUI;

// What the pass's views have in common.

/// The crowned pig, breathing. 520 by 480.
Node& AddPassMascot(Node& parent);
/// A timer pill that counts down to the season's end.
TimeRemainUI& AddSeasonTimer(Node& parent);
/// Lifts a part of a modal above the rest of it, or puts it back.
void RaiseAboveOverlays(Node& node, bool raised);
/// Opens a modal over the pass's screen; a tap beside it closes it.
template <class Args>
void OpenAbovePass(ModalKey<Args> key, std::type_identity_t<Args> args, Action onClose = {}) {
  OpenModalOptions options{
      .closeWhenClickOnBackDrop = true, .modalLayer = ContainerKey::kModalPreview, .onClose = std::move(onClose)};
  UIService::OpenModal(key, std::move(args), std::move(options));
}

}  // namespace zv
