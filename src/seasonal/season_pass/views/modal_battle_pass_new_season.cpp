/*
 * Builds a dialog with two ways out, the corner button and the continue button, which both end in
 * Close and differ by the flag that the latter sets first. Initialize hooks the caller's callback
 * to OnClosed, so the answer is read when the popup has closed.
 */
#include "seasonal/season_pass/views/modal_battle_pass_new_season.h"

#include "campaign/win/celebration.h"
#include "core/log/log_helper.h"
#include "seasonal/season_pass/views/battle_pass_look.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void ModalBattlePassNewSeason::Build() {
  const auto dialog = kit::Dialog(GetNode(), Localized("battle_pass_title"), 1340, {}, kit::Tone::Purple);
  kit::CloseButton(dialog.panel, "quit").Anchor(anchor::kTopRight).At(-34, -44)->OnClick.Connect(this, &Modal::Close);

  Node& content = dialog.content;
  Node& picture = kit::Picture(content, "picture", "BattlePass_Atlas/header").At(0, 290).Sized(790, 468).GetNode();
  AddPassMascot(picture).At(0, -30).SetLocalScale(0.85f);
  AddTwinkles(picture.AddChild("twinkles"), 240);
  AddSeasonTimer(content).GetNode().At(0, 46);
  kit::Label(content, "heading", Localized("battle_pass_season_over"), kit::kHeading).At(0, -60);
  kit::Label(content, "message", Localized("battle_pass_season_over_message")).At(0, -210).Sized(760, 200);
  kit::TextButton(content, "continue", Localized("battle_pass_continue"))
      .Anchor(anchor::kBottom)
      .At(0, 110)
      ->OnClick.Connect(this, [this] {
        // Set before Close, since the OnClosed handler reads it. The corner button leaves it
        // false, and that is what the callback then gets.
        _isContinuing = true;
        Close();
      });
}

Task<> ModalBattlePassNewSeason::Initialize(std::function<void(bool)> args) {
  // An empty function tests as false: the popup still works, but nobody is told how it closed. The
  // handler captures its own copy, as onClose ends with this block.
  if (const auto onClose = std::move(args)) {
    OnClosed.Connect(this, [this, onClose] { onClose(_isContinuing); });
  } else {
    LogHelper::LogError("[BattlePass] The new-season modal needs a callback that takes a bool");
  }
  return {};
}

}  // namespace zv
