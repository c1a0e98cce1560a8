/*
 * Checks a typed range of levels and shows how it goes. The button starts `RunAsync`, which fixes
 * the range, opens the modal and then awaits the checker, whose progress lines go straight to the
 * modal. The summary goes to both the modal and a toast.
 */
#include "cheats/level_check/cheat_level_check.h"

#include <algorithm>

#include "board/level/level_checker.h"
#include "cheats/level_check/modal_level_check.h"
#include "cheats/panel/cheat_form.h"
#include "core/helpers/input_extension.h"
#include "engine/base/log.h"
#include "ui/service/ui_service.h"

namespace zv {

void CheatLevelCheck::Build() {
  const CheatForm form(GetNode(), "Check packaged levels");
  _fromInput = form.Field("from", "From", std::to_string(DEFAULT_FROM));
  _toInput = form.Field("to", "To", std::to_string(DEFAULT_TO));
  form.Buttons({{"check", "Check", Bind(this, [this] { RunAsync().Forget(); })}});
}

// An unset upper bound takes its default before it is compared with `from`: 600 and 0 give
// 600..600, while 0 and 20 give 1..20.
CheatLevelCheck::Range CheatLevelCheck::RangeOf(int typedFrom, int typedTo) {
  const int from = typedFrom > 0 ? typedFrom : DEFAULT_FROM;
  return {from, std::max(from, typedTo > 0 ? typedTo : DEFAULT_TO)};
}

Task<> CheatLevelCheck::RunAsync() {
  if (ZizoVazaLevelChecker::IsRunning()) co_return UIService::ShowToast("Check level đang chạy…");

  const Range range = RangeOf(InputExtension::GetIntValue(*_fromInput), InputExtension::GetIntValue(*_toInput));
  UIService::ShowToast(fmt::format("Đang check level {0}..{1}…", range.from, range.to));
  const Ref<Modal> opened = co_await UIService::OpenModalLevelCheck(true, OpenModalOptions::kUsualBackDropAlpha);
  // Without a modal the check does not start.
  if (!opened) co_return;

  const Ref<ModalLevelCheck> modal(opened.As<ModalLevelCheck>());
  const std::string summary = co_await ZizoVazaLevelChecker::CheckAsync(
      range.from, range.to, Log::Info, Bind(modal.Get(), &ModalLevelCheck::SetProcessText));
  // The modal is tested again, because it may have gone during the long await; the toast reports
  // the summary either way.
  if (modal) modal->SetSummaryText(summary);
  UIService::ShowToast(summary);
}

}  // namespace zv
