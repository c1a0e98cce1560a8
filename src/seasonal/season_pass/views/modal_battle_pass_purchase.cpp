/*
 * Builds a dialog with three perks above a buy button, and leaves the purchase itself to the
 * callback in its data. The button has no text until Initialize writes the price on it. A tap on
 * it does not close the popup: that is left to the dialog's own close callback and to the message
 * that a reward popup has closed.
 */
#include "seasonal/season_pass/views/modal_battle_pass_purchase.h"

#include "campaign/win/celebration.h"
#include "commerce/purchases/iap_manager.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/season_pass/views/battle_pass_look.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/modal_reward_closed_message.h"

namespace zv {
namespace {

// Makes a row with its text inset by 230 on the left, and returns the empty icon node in that
// space for the caller to fill. The key names the row and also selects its text.
Node& AddPerk(Node& parent, float y, std::string_view key) {
  Node& well = kit::Well(parent, std::string(key)).At(0, y).Sized(790, 176);
  kit::Label(well, "text", Localized(key), kit::Aligned(kit::Wrapped(kit::Plain(44)), TextAlign::Left))
      .Stretch(230, 16, 24, 16);
  return well.AddChild("icon").Anchor(anchor::kLeft).At(120, 2).Sized(176, 160);
}

}  // namespace

void ModalBattlePassPurchase::Build() {
  Node& content =
      kit::Dialog(GetNode(), Localized("battle_pass_title"), 1640, Bind(this, &Modal::Close), kit::Tone::Purple)
          .content;
  kit::SunRays(content, "rays").At(0, 450).Sized(640, 640);
  kit::Picture(content, "gold", "BattlePass_Atlas/gold").At(245, 320).Sized(280, 154);
  kit::Picture(content, "ticket", "BattlePass_Atlas/ticket").At(-260, 400).Sized(250, 184);
  AddPassMascot(content).At(0, 460);
  AddTwinkles(content.AddChild("twinkles").At(0, 450), 300);
  AddSeasonTimer(content).GetNode().At(0, 190);

  // The rows are 194 apart (40, -154, -348) and 176 high, which leaves 18 between them.
  kit::Picture(AddPerk(content, 40, "battle_pass_perk_rewards"), "chest", "ChestDisplay_Atlas/chest_5").Stretch();
  kit::Picture(AddPerk(content, -154, "battle_pass_perk_hearts"), "heart", "BattlePass_Atlas/extra_heart_and_frame")
      .Stretch();
  kit::Picture(AddPerk(content, -348, "battle_pass_perk_bank"), "safe", "BattlePass_Atlas/safe_body").Stretch();

  _purchaseBtn = kit::TextButton(content, "buy", {}).Anchor(anchor::kBottom).At(0, 130).Sized(560, 180);
  _purchaseBtn->OnClick.Connect(this, [this] {
    // The callback is optional: without one, a tap does nothing.
    if (_data.onPurchase) _data.onPurchase();
  });
}

Task<> ModalBattlePassPurchase::Initialize(ModalBattlePassPurchaseData args) {
  _data = std::move(args);
  // Read from _data, because args has been moved from.
  _purchaseBtn->SetText(_data.price);
  WorldMessenger::Sub<ModalRewardClosedMessage>(this, &Modal::Close);
  // The price in the data may be older than the store's answer, so it is replaced when the store
  // reports that it is ready.
  WorldMessenger::Sub<IAPReadyMessage>(
      this, [this] { _purchaseBtn->SetText(PlayerService::BattlePassService().GetPremiumPrice()); });
  return {};
}

}  // namespace zv
