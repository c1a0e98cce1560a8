/*
 * Puts together the pass's screen and leads the player through its first opening. Initialize
 * subscribes to purchases and claims, fills the board and then waits for the reward list; DidEnter
 * unlocks scrolling and starts the tutorial if it is still due. Purchases, single claims and
 * claim-all end in InitializeStateAndButton, which chooses what stands over the premium track. The
 * tutorial is a chain: ShowTut scrolls and points at the first reward, a tap leads to
 * ShowTokenHint, and the next to FinishTutorial.
 */
#include "seasonal/season_pass/views/modal_battle_pass.h"

#include "campaign/win/celebration.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/hit_area.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/season_pass/views/battle_pass_level_element_ui.h"
#include "seasonal/season_pass/views/battle_pass_level_process_ui.h"
#include "seasonal/season_pass/views/battle_pass_level_reward_controller.h"
#include "seasonal/season_pass/views/battle_pass_look.h"
#include "seasonal/season_pass/views/battle_pass_premium_state_ui.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/kit/page.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kPictureHeight = 640;
constexpr float kListTop = 910;
constexpr float kTutorialScrollSeconds = 2;
constexpr float kTutorialDarkness = 0.75f;
constexpr float kProgressFocusScale = 1.6f;

BattlePassService& Pass() { return PlayerService::BattlePassService(); }

/// The instruction brings its own title, and hides this screen's while it is up.
void OpenInstruction(const Ref<Node>& title) {
  OpenAbovePass(kViewKey<ModalType::modal_battle_pass_instruction>, title);
}

/// The size of a node in the units of a full-screen node, whatever the page's scale.
Vec2 SizeOn(const Node& screen, const Node& target) {
  // World size times local units per world unit. If the screen is 1080 wide locally and 540 in the
  // world, a target 100 wide in the world gives 200.
  return target.WorldRect().Size() * screen.Size() / screen.WorldRect().Size();
}

void PointAt(const Node& screen, const Node& target, float focusScale, std::string_view hintKey, Action onTap) {
  // The hand's own darkening stays off because this modal darkens itself with _blackBlock, above
  // which it can raise chosen parts.
  UIService::ShowHandPointToItem({.direction = TutorialHandDirection::right_up,
                                  .focusSize = SizeOn(screen, target) * focusScale,
                                  .focusPos = UIService::ScreenPointOf(target),
                                  .clickAction = std::move(onTap),
                                  .hint = LocalizeService::GetLocalizedString(TableName::Tutorial, hintKey),
                                  .showBlack = false})
      .Forget();
}

}  // namespace

void ModalBattlePass::Build() {
  Node& page = kit::Page(GetNode(), "page", Art("BattlePass_Atlas/track_premium"));
  Node& list = page.AddChild("rewards").Stretch(0, kListTop, 0, 0);
  BuildHeader(page);
  BuildBoard(page);
  // Last, so that the preview of a chest in the top row shows over the header.
  _levelRewardController = list.SetAsLastSibling().Add<BattlePassLevelRewardController>();

  // Both covers are added to the modal's root after the page, so they lie over all of it, the
  // reward list included.
  _blackBlock = GetNode().AddChild("dark").Stretch().SetActive(false);
  _blackBlock->Add<Image>(kit::kNight.WithAlpha(kTutorialDarkness));
  _blockRayCast = GetNode().AddChild("touch_blocker").Stretch().SetActive(false);
  _blockRayCast->Add<HitArea>();
}

void ModalBattlePass::BuildHeader(Node& page) {
  Node& header =
      kit::Picture(page, "header", "BattlePass_Atlas/header").Anchor(anchor::kTop).At(0, -kPictureHeight / 2).GetNode();
  AddPassMascot(header).At(0, -110).SetLocalScale(0.84f);
  AddTwinkles(header.AddChild("twinkles").At(0, -90), 340);
  _title = kit::Ribbon(header, "title", Localized("battle_pass_title"), kit::Tone::Yellow)
               .At(0, 180)
               .Sized(700, 175)
               .GetNode();
  kit::IconButton(header, "info", Art("Kit/icon_info"), kit::Tone::Blue, kit::ButtonShape::Round)
      .At(-450, 190)
      .Sized(108, 114)
      ->OnClick.Connect(this, &ModalBattlePass::OpenInfoModal);
  kit::CloseButton(header).At(450, 190)->OnClick.Connect(this, &Modal::Close);
}

void ModalBattlePass::BuildBoard(Node& page) {
  // The board starts at 610, overlapping the header by 30, and is 910 - 640 + 36 = 306 high. It
  // ends at 916, so it reaches 6 past the top of the list and leaves no gap.
  Node& board = page.AddChild("board")
                    .Anchor(anchor::kTop)
                    .SetPivot(anchor::kTop)
                    .At(0, 30 - kPictureHeight)
                    .Sized(kit::kPageWidth, kListTop - kPictureHeight + 36);
  board.AddChild("backing").Stretch(0, 30, 0, 0).Add<Image>(kit::kWoodDark);
  kit::Picture(board, "plate", "Kit/plate_wood").Stretch();
  _levelProcessUI = board.AddChild("progress").At(-150, 70).Add<BattlePassLevelProcessUI>();
  AddSeasonTimer(board).GetNode().At(350, 70);

  const auto title = [&](const char* name, float x, kit::Tone tone, std::string_view key) -> Node& {
    Node& card = kit::Card(board, name, tone).At(x, -56).Sized(420, 124);
    kit::Label(card, "label", Localized(key), kit::Outlined(56, kWhite, kit::OutlineOf(tone))).Stretch(80, 10, 80, 26);
    return card;
  };
  title("free_title", -280, kit::Tone::Blue, "battle_pass_free");
  _premiumPurchased = title("premium_badge", 280, kit::Tone::Purple, "battle_pass_premium");
  kit::Picture(*_premiumPurchased, "ticket", "BattlePass_Atlas/ticket").At(-200, 6).Sized(164, 120);

  // This button, claim-all and the premium badge share the position (280, -56), so only one of
  // them may be active at a time.
  const auto activate = kit::TextButton(board, "activate", Localized("battle_pass_activate"), kit::Tone::Yellow,
                                        Art("BattlePass_Atlas/ticket"))
                            .At(280, -56)
                            .Sized(440, 132);
  _premiumStateUI = activate.GetNode().Add<BattlePassPremiumStateUI>();
  const auto claimAll =
      kit::TextButton(board, "claim_all", Localized("battle_pass_claim_all")).At(280, -56).Sized(440, 132);
  claimAll->OnClick.Connect(this, &ModalBattlePass::ClaimAll);
  _claimAllBtn = claimAll.GetNode();
}

Task<> ModalBattlePass::Initialize() {
  WorldMessenger::Sub<BattlePassPurchasedMessage>(this, &ModalBattlePass::OnPurchasedPremium);
  // A single claim in the list can use up the last claimable reward, so the buttons are chosen
  // again after each such message.
  WorldMessenger::Sub<BattlePassClaimedRewardMessage>(this, &ModalBattlePass::InitializeStateAndButton);
  _blockRayCast->SetActive(false);
  InitializeDetailData();
  co_await _levelRewardController->Initialize();
}

// The season's countdown runs by itself from the board's timer.
void ModalBattlePass::InitializeDetailData() {
  _levelProcessUI->Initialize(Pass().GetProcessDisplay());
  InitializeStateAndButton();
}

void ModalBattlePass::OpenInfoModal() { OpenInstruction(_title); }

void ModalBattlePass::DidEnter() {
  _levelRewardController->EnableScroll();
  if (!Pass().IsShowTutorial()) ShowTut().Forget();
}

void ModalBattlePass::WillExit() {
  // The hand blocks all input, so it must not outlive what it points at.
  if (_blackBlock->IsActiveSelf()) UIService::HideHand();
}

void ModalBattlePass::InitializeStateAndButton() {
  const bool premium = Pass().IsPurchasedPremium();
  const bool canClaim = Pass().CanClaim();
  _premiumStateUI->Initialize(Pass().GetModalPurchaseData());
  // Without premium the offer stays, even when free rewards can be claimed. With premium,
  // claim-all shows while something is claimable, and the badge otherwise.
  _premiumStateUI->GetNode().SetActive(!premium);
  _claimAllBtn->SetActive(premium && canClaim);
  _premiumPurchased->SetActive(premium && !canClaim);
}

void ModalBattlePass::OnPurchasedPremium() {
  _levelRewardController->HandleOnPurchasePremiumPass();
  InitializeStateAndButton();
}

void ModalBattlePass::ClaimAll() {
  // The claim comes before the reload, so that the cells read their new states.
  Pass().ClaimAllRewards();
  _levelRewardController->ReloadAllItem();
  InitializeStateAndButton();
}

Task<> ModalBattlePass::ShowTut() {
  // Taps are blocked while the list scrolls by itself. The block is lifted only after the hand has
  // been requested and the dark cover is on.
  _blockRayCast->SetActive(true);
  co_await _levelRewardController->ScrollToTop(kTutorialScrollSeconds);
  BattlePassLevelElementUI& first = _levelRewardController->FirstLevelElementUI();
  // Raises the reward over the dark cover, so that it stays bright while the hand points at it.
  first.SetFocusNormalReward(true);
  PointAt(GetNode(), first.TutorialArea(), 1, "Welcome to the Revivu Zuza! Here is your first reward!",
          Bind(this, &ModalBattlePass::ShowTokenHint));
  _blackBlock->SetActive(true);
  _blockRayCast->SetActive(false);
}

void ModalBattlePass::ShowTokenHint() {
  BattlePassLevelElementUI& first = _levelRewardController->FirstLevelElementUI();
  // The reward drops back under the dark cover as it is claimed, and the key progress is raised in
  // its place.
  first.SetFocusNormalReward(false);
  first.ClaimNormalReward();
  RaiseAboveOverlays(_levelProcessUI->GetNode(), true);
  _blackBlock->SetActive(true);
  PointAt(GetNode(), _levelProcessUI->GetNode(), kProgressFocusScale,
          "Beat the level and collect key to unlock more rewards!", Bind(this, &ModalBattlePass::FinishTutorial));
}

void ModalBattlePass::FinishTutorial() {
  UIService::HideHand();
  // The tutorial counts as done only at this last step. If the screen closes earlier, this call is
  // not reached, and DidEnter starts from the beginning next time unless the flag was set
  // elsewhere.
  Pass().SetShowTutorial(true);
  RaiseAboveOverlays(_levelProcessUI->GetNode(), false);
  _blackBlock->SetActive(false);
}

}  // namespace zv
