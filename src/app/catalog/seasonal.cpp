/*
 * Ties the seasonal modals' type values to their views, with one helper per feature, which
 * RegisterSeasonal calls in turn. The battle pass, Halloween and win streak each have an intro
 * modal that is also given its content here: a title key and a list of steps, each pairing a
 * picture path with a text key. The other modals are registered by type value alone.
 */
#include "app/catalog/catalog.h"
#include "engine/assets/template.h"
#include "seasonal/chain_offer/views/modal_chain_offer.h"
#include "seasonal/halloween/views/modal_halloween_main.h"
#include "seasonal/season_pass/views/modal_battle_pass.h"
#include "seasonal/season_pass/views/modal_battle_pass_bonus_bank.h"
#include "seasonal/season_pass/views/modal_battle_pass_new_season.h"
#include "seasonal/season_pass/views/modal_battle_pass_purchase.h"
#include "seasonal/win_streak/modal_win_streak.h"
#include "seasonal/win_streak/modal_win_streak_banner.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

void RegisterSeasonPass() {
  RegisterView<ModalType::modal_battle_pass>();
  RegisterView<ModalType::modal_battle_pass_purchase>();
  RegisterView<ModalType::modal_battle_pass_new_season>();
  RegisterView<ModalType::modal_battle_pass_claim_bonus_bank>();
  // The steps are given in reading order, from the token to the bank. Their strings are paths and
  // keys, so renaming a picture or a text means changing it here as well; the compiler cannot
  // notice a mismatch.
  RegisterView<ModalType::modal_battle_pass_instruction>(
      EventIntroContent{.titleKey = "battle_pass_info_title",
                        .steps = {{"SpecialIcon_Atlas/battle_pass_token", "battle_pass_info_keys"},
                                  {"ChestDisplay_Atlas/chest_4", "battle_pass_info_rewards"},
                                  {"BattlePass_Atlas/ticket", "battle_pass_info_premium"},
                                  {"BattlePass_Atlas/safe_body", "battle_pass_info_bank"}}});
}

void RegisterChainOffer() { RegisterView<ModalType::modal_chain_offer>(); }

void RegisterHalloween() {
  RegisterView<ModalType::modal_halloween_main>();
  // The space in the last picture's name is part of the path and must stay.
  RegisterView<ModalType::modal_halloween_info>(
      EventIntroContent{.titleKey = "halloween_info_title",
                        .steps = {{"SpecialIcon_Atlas/halloween_duster", "halloween_info_dusters"},
                                  {"Halloween_Atlas/intro_board", "halloween_info_sweep"},
                                  {"Halloween_Atlas/gift 6", "halloween_info_gifts"}}});
}

void RegisterWinStreak() {
  RegisterView<ModalType::modal_win_streak_banner>();
  RegisterView<ModalType::modal_win_streak>();
  // The only intro here with a warning; the other two leave warningKey at its default. Designated
  // initialisers must follow the order in which the members are declared, so warningKey has to
  // stay after steps.
  RegisterView<ModalType::modal_win_streak_intro>(
      EventIntroContent{.titleKey = "win_streak_intro_title",
                        .steps = {{"Race/intro_levels", "win_streak_intro_levels"},
                                  {"WinStreak/intro_multiply", "win_streak_intro_multiply"},
                                  {"ChestDisplay_Atlas/chest_4", "win_streak_intro_rewards"}},
                        .warningKey = "win_streak_intro_warning"});
}

}  // namespace

void RegisterSeasonal() {
  RegisterSeasonPass();
  RegisterChainOffer();
  RegisterHalloween();
  RegisterWinStreak();
}

}  // namespace zv
