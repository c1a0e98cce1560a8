/*
 * Builds the lobby's home sheet and runs what happens on entering it. WillEnter hides the play
 * button's ornaments, queues the due popups and loads the buttons; DidEnter then starts the flow
 * that drops the ornaments in and, once the loading screen is gone, works through the popups and
 * the token flights. A preview skips that flow, and a pending background reveal puts it off until
 * FinishBackgroundReveal. Whenever the event buttons report a load, the sheet is laid out again
 * around the win streak.
 */
#include "lobby/home/sheet_adventure.h"

#include "analytics/firebase_tracker.h"
#include "analytics/tracking/tracking_service.h"
#include "campaign/hearts/heart_data_repository.h"
#include "campaign/hearts/modal_buy_heart.h"
#include "campaign/level/campaign_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/network/internet_checker.h"
#include "core/scene/open_lobby_message.h"
#include "engine/base/time.h"
#include "engine/navigation/containers.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/stack_layout.h"
#include "lobby/adventure/adventure_service.h"
#include "lobby/backgrounds/adventure_background_view.h"
#include "lobby/home/lobby_event_buttons.h"
#include "lobby/home/lobby_offer_buttons.h"
#include "lobby/home/lobby_token_flights.h"
#include "lobby/home/play_button.h"
#include "lobby/home/win_streak_point_animation.h"
#include "lobby/menu/lobby_cover.h"
#include "lobby/menu/lobby_hud_animator.h"
#include "lobby/menu/lobby_layout.h"
#include "lobby/profile/avatar_ui.h"
#include "lobby/settings/modal_setting.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_lobby_button.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/heart_currency_ui.h"
#include "ui/counters/top_bar_layout.h"
#include "ui/kit/kit.h"
#include "ui/modals/modal_no_internet.h"
#include "ui/scene/navigation_helper.h"
#include "ui/service/developer_views.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

using namespace lobby_layout;

constexpr float kWinStreakHeight = 260;
constexpr float kTopDecorHeight = 345;
// Build also uses this larger height as the upward offset it gives the HUD animator for the top
// parts.
constexpr float kTopDecorHeightWithWinStreak = 700;
/// From a side of the safe area to the middle of its column.
constexpr float kColumnInset = 116;

/// Hangs from a top corner of `parent`. Five buttons end above the play button.
Node& AddColumn(Node& parent, std::string name, Vec2 corner, float x) {
  Node& column = kit::Column(parent, std::move(name), 28).Anchor(corner).At(x, 0);
  column.Get<StackLayout>()->alignment = anchor::kTop;
  return column;
}

// The preview layer counts as well, because the modal for buying hearts opens there.
bool IsAnyModalInTransition() {
  const auto isMoving = [](const char* name) { return ViewContainer::Named<ModalContainer>(name).IsInTransition(); };
  return isMoving(ContainerKey::kModals) || isMoving(ContainerKey::kModalPreview);
}

Task<> LoadGameplay() {
  // This only asks whether a heart can be used and takes none. Without one, the player is offered
  // hearts and stays in the lobby.
  if (!PlayerDataContext::HeartData().CanUseHeart()) {
    UIService::OpenModal<ModalType::modal_buy_heart>(
        {}, {.closeWhenClickOnBackDrop = true, .modalLayer = ContainerKey::kModalPreview});
    co_return;
  }
  LogHelper::Log("go to Gameplay");
  co_await NavigationHelper::GotoGamePlay();
}

}  // namespace

void SheetAdventure::Build() {
  Node& node = GetNode();
  // The picture is wider than a phone, and must not show on the sheets beside this one.
  Node& scenery = node.AddChild("scenery").Stretch();
  scenery.Add<ClipMask>();
  _backgroundView = scenery.AddChild("background").Add<AdventureBackgroundView>();
  _backgroundView->coverParent = true;

  _hudAnimator = node.Add<LobbyHudAnimator>();
  const Vec2 up(0, kTopDecorHeightWithWinStreak);
  // Three column insets, 348 units, taken to the left for the left column and to the right for the
  // right one.
  const Vec2 sideways(3 * kColumnInset, 0);
  _topDecor = node.AddChild("top_decor").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  _hudAnimator->Add(*_topDecor, up).Add<Image>(Art("Lobby/top_shade"), ImageMode::Simple);

  Node& safe = node.AddChild("safe_area");
  safe.Add<SafeArea>();
  _columns = safe.AddChild("columns");
  Node& left = _hudAnimator->Add(AddColumn(*_columns, "left", anchor::kTopLeft, kColumnInset), -sideways);
  Node& right = _hudAnimator->Add(AddColumn(*_columns, "right", anchor::kTopRight, -kColumnInset), sideways);
  // Placed by its middle: half of its height, 130, below the top bar, so its upper edge meets the
  // bar's lower one.
  Node& banner = safe.AddChild("banner").Anchor(anchor::kTop).At(0, -kTopBarHeight - kWinStreakHeight / 2);
  _hudAnimator->Add(banner, up);
  _offerButtons = left.Add<LobbyOfferButtons>();
  _eventButtons = safe.Add<LobbyEventButtons>(banner, left, right);
  // Connected before WillEnter loads the buttons for the first time, so that this load is already
  // followed by a layout.
  _eventButtons->OnLoaded.Connect(this, &SheetAdventure::FitAroundWinStreak);
  BuildTopBar(_hudAnimator->Add(safe.AddChild("top_bar").Anchor(anchor::kTop).At(0, top_bar_layout::kY), up));

  Node& play = safe.AddChild("play").Anchor(anchor::kBottom).At(0, kBottomBarHeight + 270);
  _playBtn = _hudAnimator->Add(play, {0, -900}).Add<PlayButton>();
  _tokenFlights = play.Add<LobbyTokenFlights>(_eventButtons);
  developer_views::Place(safe, developer_views::kCheatButton, "cheats")
      .Anchor(anchor::kBottomLeft)
      .At(kCheatsButtonX, kCheatsButtonY);
  // Comes last because it needs the event buttons and the avatar, which BuildTopBar has made by
  // now.
  _popups.emplace(_eventButtons, _avatarUI,
                  node.AddChild("win_streak_points").Stretch().Add<WinStreakPointAnimation>(_eventButtons));
}

void SheetAdventure::BuildTopBar(Node& bar) {
  _avatarUI = bar.AddChild("avatar").At(top_bar_layout::kAvatarX, 0).Add<AvatarUI>();
  _hearts = bar.AddChild("hearts");
  _hearts->Add<HeartCurrencyUi>();
  _hearts->SetSize(top_bar_layout::kHeartsSize);
  _coins = bar.AddChild("coins");
  _coins->Add<CurrencyUI>();
  _coins->SetSize(top_bar_layout::kCoinsSize);
  kit::IconButton(bar, "settings", Art("Kit/icon_gear"))
      .At(top_bar_layout::kSettingsX, 0)
      .Sized(120, 126)
      ->OnClick.Connect([] {
        OpenLobbyModal(kViewKey<ModalType::modal_setting>);
        FirebaseTracker::LogButtonClick("level_play", "setting");
      });
}

Task<> SheetAdventure::Initialize() {
  _playBtn->SetData(Bind(this, &SheetAdventure::OnClickPlay));
  return {};
}

// The theme follows the current level each time the sheet is enabled. If the displayed background
// is not found, the view keeps what it has.
void SheetAdventure::OnEnable() {
  CampaignService& campaign = PlayerService::CampaignService();
  campaign.SetGameTheme(campaign.CurrentLevelIndex());
  const AdventureService& adventure = PlayerService::AdventureService();
  if (const auto* background = adventure.GetBackground(adventure.DisplayedBackground()))
    SetBackground(*background, true);
}

void SheetAdventure::SetBackground(const AdventureBackgroundRef& background, bool playing) {
  _backgroundView->Show(background, playing);
}

// A preview shows the sheet with its buttons loaded, but neither announces the lobby nor queues
// popups. The ornaments are hidden in both cases, so that they can drop in later.
void SheetAdventure::WillEnter() {
  if (!_isPreview) WorldMessenger::Pub<OpenLobbyMessage>();
  _playBtn->HideDecor();
  if (!_isPreview) _popups->EnqueueDuePopups();
  LoadButtons();
}

void SheetAdventure::DidEnter() {
  // The exchange comes first, so the preview flag is used up by this entry even when a reveal is
  // pending, and the next entry counts as a normal one.
  if (std::exchange(_isPreview, false) || _isBackgroundRevealPending) return;
  StartLobbyFlow();
}

void SheetAdventure::FinishBackgroundReveal() {
  _isBackgroundRevealPending = false;
  StartLobbyFlow();
}

void SheetAdventure::LoadButtons() {
  _offerButtons->LoadButtons();
  _eventButtons->LoadEventButtons();
  _avatarUI->CheckUnlock();
  // Asked after CheckUnlock, because the places of the hearts and coins depend on whether the
  // avatar is showing.
  const auto counters = top_bar_layout::CountersFor(_avatarUI->GetNode().IsActiveSelf());
  _hearts->At(counters.heartsX, 0);
  _coins->At(counters.coinsX, 0);
}

// With the win streak shown, the top shade is 700 high and the columns begin 260 lower, below the
// banner. Without it the shade shrinks to 345 and the columns move up to 30 below the top bar.
void SheetAdventure::FitAroundWinStreak() {
  const bool hasWinStreak = _eventButtons->winStreak->GetNode().IsActiveSelf();
  _topDecor->SetSizeDelta({0, hasWinStreak ? kTopDecorHeightWithWinStreak : kTopDecorHeight});
  _columns->Stretch(0, kTopBarHeight + 30 + (hasWinStreak ? kWinStreakHeight : 0), 0, 0);
  // Tokens may set off for the buttons in this very frame.
  for (Layout* column : _columns->GetAllInChildren<Layout>(true)) column->Apply();
}

// The two tasks run independently: the ornaments wait for the sheet's transition, the popups for
// the loading screen, and neither waits for the other.
void SheetAdventure::StartLobbyFlow() {
  PlayButtonDecorAnim().Forget();
  OpenEntryPopups().Forget();
}

// What opens by itself waits for the loading screen to have gone, or it would open under the fading cover.
Task<> SheetAdventure::OpenEntryPopups() {
  co_await UntilLobbyIsUncovered(DestroyToken());
  LobbyPopupQueue& queue = _popups->Queue();
  // Checked after the wait, so it sees the events as they are now. The flights join behind the
  // popups that WillEnter queued; an empty action means that none is due, and nothing is added.
  if (Action flyTokens = _tokenFlights->CheckShowFlyTokens()) queue.EnqueueOpenAction(std::move(flyTokens));
  // This runs only the first entry; the later ones depend on each entry continuing the queue.
  queue.ExecuteOpenActions();
}

Task<> SheetAdventure::PlayButtonDecorAnim() {
  co_await UntilTransitionEnds(DestroyToken());
  // The sheet may have been left during the wait, in which case the ornaments stay hidden until it
  // is entered again.
  if (IsActiveAndEnabled()) _playBtn->PlayDecorAnim();
}

void SheetAdventure::OnUpdate() {
  // Once no modal is moving the clock is cleared, so a later transition gets the full blocking
  // time again.
  if (_playBlockedSince && !IsAnyModalInTransition()) _playBlockedSince.reset();
}

void SheetAdventure::OnClickPlay() {
  if (IsModalTransitionBlockingPlay()) return;
  TrackingService::CheckSendAfInterResumeGameplay();
  // The connection is checked before the hearts, so a player who is offline sees the no-internet
  // modal even with no hearts left.
  if (!InternetChecker::HaveInternet) return OpenLobbyModal(kViewKey<ModalType::modal_no_internet>, {}, {});
  LoadGameplay().Forget();
}

// The clock starts at the first press refused, not at the start of the transition. Further presses
// are refused until MAX_PLAY_BLOCK_SECONDS have passed since then; after that a press goes through
// even if a container still reports a transition, so a stuck one cannot lock the button for good.
// Real time is used, so pausing or slowing the game does not lengthen the block.
bool SheetAdventure::IsModalTransitionBlockingPlay() {
  if (!IsAnyModalInTransition()) return false;
  const double now = Time::Now(TimeMode::Real);
  if (!_playBlockedSince) _playBlockedSince = now;
  return now - *_playBlockedSince < MAX_PLAY_BLOCK_SECONDS;
}

}  // namespace zv
