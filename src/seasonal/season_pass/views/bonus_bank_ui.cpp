/*
 * Shows the bonus bank's panel in a form that depends on the last level being reached, the bank
 * being full and the premium track being owned. Build lays out the parts, and UpdateUI must follow
 * it to fill them; it reads everything afresh from the service, so it can be repeated after any
 * change.
 */
#include "seasonal/season_pass/views/bonus_bank_ui.h"

#include "core/helpers/game_extension.h"
#include "engine/rig/rig.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/process_ui_with_text.h"

namespace zv {
namespace {

constexpr std::string_view HIGHLIGHT_COLOR = "#FFD700";
constexpr float kLeastFill = 0.1f;

// The last level is tested before the full bank, so until then the text only looks ahead. Each
// stage has a premium and a free wording, and their arguments differ in order and number.
std::string Description(const BattlePassService& pass) {
  const auto [tokenRequired, goldEarn, maxGoldEarn] = pass.BonusBankConfig();
  const bool premium = pass.IsPurchasedPremium();
  if (!pass.IsMaxLevel()) {
    return premium ? Localized("bonus_bank_ahead_premium", HIGHLIGHT_COLOR, maxGoldEarn)
                   : Localized("bonus_bank_ahead");
  }
  if (pass.IsMaxBonusBank()) return Localized(premium ? "bonus_bank_full_premium" : "bonus_bank_full");
  return premium ? Localized("bonus_bank_saving_premium", goldEarn, tokenRequired)
                 : Localized("bonus_bank_saving", goldEarn, tokenRequired, HIGHLIGHT_COLOR);
}

}  // namespace

void BonusBankUI::Build() {
  Node& node = GetNode().Sized(1000, kHeight);
  kit::Card(node, "plate", kit::Tone::Blue).Stretch();
  kit::Ribbon(node, "title", Localized("bonus_bank"), kit::Tone::Yellow).Anchor(anchor::kTop).At(0, -6).Sized(640, 160);
  kit::SunRays(node, "rays").At(-310, -30).Sized(400, 400);
  node.AddChild("safe").At(-310, -30).SetLocalScale(0.52f).Add<Rig>("bonus_bank_safe").Loop("idle");
  _lockObj = kit::Picture(node, "lock", "Kit/icon_lock").At(-195, -130).Sized(110, 110).GetNode();
  _descriptionText =
      kit::Label(node, "description", {}, kit::Wrapped(kit::Outlined(42, kWhite, kit::OutlineOf(kit::Tone::Blue))))
          .Sized(590, 210);
  _progress = node.AddChild("progress").At(165, -142).Add<ProcessUIWithText>(kit::Tone::Yellow);
  _progress->GetNode().Sized(540, 72);
}

void BonusBankUI::UpdateUI() {
  const BattlePassService& pass = PlayerService::BattlePassService();
  const int gold = pass.BonusBankGold();
  const int capacity = pass.BonusBankConfig().maxGoldEarn;
  // A bank with 50 of 1000 would fill 0.05 and is drawn at 0.1, while the label keeps the real
  // numbers. A capacity of 0 is divided as 1.
  _progress->SetValue(std::max(kLeastFill, static_cast<float>(gold) / static_cast<float>(std::max(capacity, 1))),
                      fmt::format("{}/{}", GameExtension::FormatNumber(gold), GameExtension::FormatNumber(capacity)));
  _progress->GetNode().SetActive(pass.IsMaxLevel());
  _lockObj->SetActive(!pass.IsPurchasedPremium());
  // Once the bar appears below, the text moves up from -25 to 20 to make room.
  _descriptionText->GetNode().At(165, pass.IsMaxLevel() ? 20 : -25);
  _descriptionText->SetText(Description(pass));
}

}  // namespace zv
