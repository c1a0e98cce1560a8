/*
 * Builds the level's overlay once, then lets messages drive it while it is enabled. A level load
 * refreshes the number tile, tutorial messages switch one of two dark covers, and a block message
 * switches an invisible touch catcher. The layout pass only places the developers' buttons. The
 * static functions reach the screen through `current`, which `Build` sets.
 */
#include "campaign/screen/game_play_screen.h"

#include "campaign/boosters/booster_ui_manager.h"
#include "campaign/level/campaign_service.h"
#include "campaign/tutorial/tutorial_messages.h"
#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/sorting_layers.h"
#include "engine/base/process_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/stack_layout.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/developer_views.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kTopBarY = -120;
/// The board reaches from the top bar to the booster bar. On a screen at least this wide for its height, the
/// developers' buttons stand in a column beside it, under the replay button, the result's pair at this share of its
/// size; on a narrower one, in a row under the booster bar.
constexpr float kCheatsBesideAspect = 0.65f;
constexpr float kCheatsBesideX = 130;
constexpr float kCheatsBesideY = -340;
constexpr float kCheatResultBesideScale = 0.65f;
constexpr float kCheatsUnderBoostersY = 80;
constexpr float kButtonInset = 116;
constexpr float kBlockingCoverAlpha = 0.6f;
/// The board has to stay readable: the player is about to tap it.
constexpr float kOpenCoverAlpha = 0.45f;
/// Under the boxes that a tutorial lifts.
constexpr int kOpenCoverOrder = -1000;
/// Clear of the banner.
constexpr float kBoosterBarY = 290;

const Owned<Ref<GamePlayScreen>> current;

// The cover starts inactive and fills its parent. `blocks` decides whether its image catches
// touches or lets them through to what lies below.
Node& AddCover(Node& parent, std::string name, float alpha, bool blocks) {
  Node& cover = parent.AddChild(std::move(name)).Stretch().SetActive(false);
  cover.Add<Image>(kit::kNight.WithAlpha(alpha)).SetRaycastTarget(blocks);
  return cover;
}

void OpenSettingModal() { UIService::OpenModal<ModalType::modal_setting_gameplay>({.closeWhenClickOnBackDrop = true}); }

/// Between the end of a level and its popup there is nothing left to give up.
void Replay() {
  CampaignService& campaign = PlayerService::CampaignService();
  if (campaign.IsPlaying()) campaign.OpenConfirmRestartPopup();
}

}  // namespace

GamePlayScreen* GamePlayScreen::Current() { return current->Get(); }

void GamePlayScreen::Build() {
  current = *this;
  Node& root = GetNode();
  _blackCoverNoBlock = AddCover(root, "black_cover_noblock", kOpenCoverAlpha, false);
  // A canvas of its own sorts this cover by layer and order, not by its place among the root's
  // children.
  _blackCoverNoBlock->Add<Canvas>(SortingLayers::kTutorial, kOpenCoverOrder);
  _hud = root.AddChild("hud");
  _hud->Add<SafeArea>();
  BuildTopBar();
  _boosterBar = _hud->AddChild("booster_bar").Anchor(anchor::kBottom).At(0, kBoosterBarY);
  _boosterBar->Add<BoosterUIManager>();
  // This cover and the touch blocker are added after the hud, so that they lie over its buttons.
  // Keep that order when adding children.
  _blackCoverBlock = AddCover(root, "black_cover_block", kBlockingCoverAlpha, true);
  _uiBlockTouch = root.AddChild("block_touch").Stretch().SetActive(false);
  _uiBlockTouch->Add<HitArea>();
}

void GamePlayScreen::BuildTopBar() {
  // The tile and the empty label get their real content in `OnLoadLevel`.
  _levelTile = kit::Picture(*_hud, "level_tile", AssetService::LoadHubLevel(DifficultyType::normal))
                   .Anchor(anchor::kTop)
                   .At(0, kTopBarY)
                   .Sized(440, 150);
  _levelNameText = kit::Label(_levelTile->GetNode(), "level", "", kit::kButton).Stretch(36, 14, 36, 32);
  const auto replay = kit::IconButton(*_hud, "replay", Art("Kit/icon_restart"));
  replay.Anchor(anchor::kTopLeft).At(kButtonInset, kTopBarY);
  replay->OnClick.Connect(Replay);
  _replay = replay.GetNode();
  kit::IconButton(*_hud, "settings", Art("Kit/icon_gear"))
      .Anchor(anchor::kTopRight)
      .At(-kButtonInset, kTopBarY)
      ->OnClick.Connect(OpenSettingModal);

  // The row gets no position here, because that depends on the shape of the screen: `OnLayout`
  // sets it.
  Node& cheats = kit::Row(*_hud, "cheats", 16);
  developer_views::Place(cheats, developer_views::kCheatButton, "panel");
  _cheatResult = developer_views::Place(cheats, developer_views::kLevelResult, "result");
  _cheats = cheats;
}

// The aspect test compares the width with 0.65 of the height. At 1080 x 1920 the limit is 1248, so
// the buttons go in a row under the boosters; at 1536 x 2048 it is about 1331, so they go in a
// column at the side.
void GamePlayScreen::OnLayout() {
  const Vec2 screen = Canvas::RootSize();
  // Layout can run often, so the work is done only when the size has changed. The remembered size
  // starts at zero, which lets the first real size through.
  if (screen == _cheatsLaidOutFor) return;
  _cheatsLaidOutFor = screen;
  // Clear of the pens, the boosters and the top bar's buttons.
  const bool beside = screen.x > screen.y * kCheatsBesideAspect;
  if (auto* stack = _cheats->Get<StackLayout>()) stack->axis = beside ? Axis::Vertical : Axis::Horizontal;
  _cheatResult->SetLocalScale(Vec3(beside ? kCheatResultBesideScale : 1.0f));
  if (beside) {
    _cheats->Anchor(anchor::kTopLeft).At(kCheatsBesideX, kCheatsBesideY);
  } else {
    // Both branches set the anchor as well as the position, so a change of screen shape leaves
    // nothing of the former placement.
    _cheats->Anchor(anchor::kBottom).At(0, kCheatsUnderBoostersY);
  }
}

// `OnDisable` drops these subscriptions, so every enabling has to make them again.
void GamePlayScreen::OnEnable() {
  _subscriptions = {WorldMessenger::Sub<StartLoadLevelMessage>(this, &GamePlayScreen::OnLoadLevel),
                    WorldMessenger::Sub<StartTutorialMessage>(this, &GamePlayScreen::OnStartTutorial),
                    WorldMessenger::Sub<CompleteTutorialMessage>(this, &GamePlayScreen::OnCompleteTutorial),
                    WorldMessenger::Sub<BlockUIMessage>(this, &GamePlayScreen::BlockUI)};
}

void GamePlayScreen::OnStartTutorial(const StartTutorialMessage& started) { SetCover(started.tutorialType, true); }

void GamePlayScreen::OnCompleteTutorial(const CompleteTutorialMessage& completed) {
  SetCover(completed.tutorialType, false);
}

// The last message wins, as blocks are not counted: a single false lifts the blocker however many
// times true was sent before.
void GamePlayScreen::BlockUI(const BlockUIMessage& message) { _uiBlockTouch->SetActive(message.IsBlock); }

// The message carries nothing that is used here: level and difficulty come from the campaign
// service, which must already be on the new level when the message is sent.
void GamePlayScreen::OnLoadLevel() {
  const CampaignService& campaign = PlayerService::CampaignService();
  _levelTile->SetSprite(AssetService::LoadHubLevel(campaign.GetCurrentLevelDifficulty()));
  _levelNameText->SetText(Localized("level_number", campaign.CurrentLevelIndex()));
}

// Start and completion make the same choice from the tutorial's type, so the cover that was shown
// is the one that is hidden. `control_level_1` and `control_level_2` get the cover that lets
// touches through, `booster_undo` gets none, and the rest get the blocking one.
void GamePlayScreen::SetCover(TutorialType tutorial, bool shown) {
  if (tutorial == TutorialType::booster_undo) return;
  const bool teachesControls = tutorial == TutorialType::control_level_1 || tutorial == TutorialType::control_level_2;
  (teachesControls ? _blackCoverNoBlock : _blackCoverBlock)->SetActive(shown);
}

void GamePlayScreen::ShowReplay(bool shown) {
  if (current) (*current)->_replay->SetActive(shown);
}

void GamePlayScreen::UnBLock() { _blackCoverBlock->SetActive(false); }

// Clears both covers, so the caller needn't know which tutorial was running.
void GamePlayScreen::HideTutorialCovers() {
  _blackCoverNoBlock->SetActive(false);
  UnBLock();
}

}  // namespace zv
