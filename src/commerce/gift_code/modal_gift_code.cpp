/*
 * Builds the gift-code dialog and passes what is typed to GiftCodeClaimService. Build creates the
 * field that OnClaimButtonClicked reads on each click, and _isProcessing keeps clicks from
 * overlapping.
 */
#include "commerce/gift_code/modal_gift_code.h"

#include "commerce/gift_code/gift_code_claim_service.h"
#include "engine/base/scope_exit.h"
#include "engine/values/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

constexpr int kLongestCode = 64;

}  // namespace

void ModalGiftCode::Build() {
  const auto dialog = kit::Dialog(GetNode(), Localized("gift_code_title"), 1120, Bind(this, &Modal::Close));

  Node& prize = dialog.content.AddChild("prize").Anchor(anchor::kTop).At(0, -190);
  kit::SunRays(prize, "rays").Sized(480, 480);
  kit::Picture(prize, "chest", "ChestDisplay_Atlas/chest_3").Sized(300, 300);
  kit::Label(dialog.content, "message", Localized("gift_code_message")).At(0, -10).Sized(760, 130);

  _input = kit::TextField(dialog.content, "code", Localized("gift_code_placeholder")).At(0, -160).Sized(720, 120);
  _input->characterLimit = kLongestCode;

  const auto claim =
      kit::TextButton(dialog.content, "claim", Localized("gift_code_claim")).Anchor(anchor::kBottom).At(0, 90);
  // The click handler cannot wait, so the task is detached.
  claim->OnClick.Connect(this, [this] { OnClaimButtonClicked().Forget(); });
}

Task<> ModalGiftCode::OnClaimButtonClicked() {
  // Tests the raw text. A field of spaces passes here, is trimmed to nothing below, and gets the
  // service's GIFT_CODE_IS_EMPTY popup.
  if (_isProcessing || _input->Value().empty()) co_return;
  _isProcessing = true;
  // Lowers the flag on every way out, an exception included. That happens once the claim has gone
  // out, not when the server answers.
  const ScopeExit done([this] { _isProcessing = false; });

  const ResultCode result = co_await GiftCodeClaimService::ClaimGiftCode(ToLower(Trim(_input->Value())));
  if (!result.IsSuccess()) {
    UIService::ShowLogicCodePopup(result.LogicCode);
  } else if (_input) {
    // Cleared only on success, so a refused code stays for correction. The reference is tested
    // again because the wait may have outlasted the field.
    _input->SetValue({});
  }
}

}  // namespace zv
