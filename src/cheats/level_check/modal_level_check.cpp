/*
 * Shows a running check, then its result. `Build` makes all the nodes that the two setters write
 * to, so they can be called only on a built modal.
 */
#include "cheats/level_check/modal_level_check.h"

#include "ui/kit/kit.h"

namespace zv {

void ModalLevelCheck::Build() {
  // The empty argument is where `ModalCheat` passes its close action; here closing is left to the
  // button below, which starts hidden.
  const auto dialog = kit::Dialog(GetNode(), "Level check", 820, {}, kit::Tone::Purple);
  // Clear of the toasts, which show in the middle of the screen.
  dialog.panel.At(0, 560);
  _processTxt = kit::Label(dialog.content, "progress", {}, kit::kHeading).Anchor(anchor::kTop).At(0, -50);
  Node& well = kit::Well(dialog.content, "result").At(0, 35).Sized(780, 280);
  _summaryTxt = kit::Label(well, "summary", {}).Stretch(30);
  _spinner = kit::Spinner(well, "spinner").GetNode();

  const auto close = kit::TextButton(dialog.content, "close", "Close").Anchor(anchor::kBottom).At(0, 85);
  close->OnClick.Connect(this, &Modal::Close);
  _closeBtn = close.SetActive(false).GetNode();
}

void ModalLevelCheck::SetProcessText(std::string text) { _processTxt->SetText(std::move(text)); }

// Marks the end of the check: the spinner gives way to the text, and the Close button appears.
void ModalLevelCheck::SetSummaryText(std::string text) {
  _summaryTxt->SetText(std::move(text));
  _spinner->SetActive(false);
  _closeBtn->SetActive(true);
}

}  // namespace zv
