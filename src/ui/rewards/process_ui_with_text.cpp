/*
 * Puts a kit progress bar into its own node and passes values and text on to it.
 */
#include "ui/rewards/process_ui_with_text.h"

#include <fmt/format.h>

namespace zv {

void ProcessUIWithText::Build() {
  const auto bar = kit::ProgressBar(GetNode(), "bar", _tone);
  // The bar's own size is read before `Stretch` ties the bar to the node.
  GetNode().SetSize(bar.GetNode().Size());
  _bar = bar.Stretch();
}

void ProcessUIWithText::SetValue(float value, std::string processText) {
  _bar->SetValue(value);
  _bar->SetText(std::move(processText));
}

void ProcessUIWithText::SetValuePercent(float value) { SetValue(value, fmt::format("{0}%", RoundToInt(value * 100))); }

}  // namespace zv
