/*
 * Requests to end the level come from this component's own buttons and from the panel's messages,
 * and both run the same EndLevel coroutine. It closes the modals, then clears the tutorial, and
 * only then has the campaign service end the level.
 */
#include "cheats/campaign/cheat_levelinteraction.h"

#include "campaign/level/campaign_service.h"
#include "campaign/screen/game_play_screen.h"
#include "campaign/tutorial/tutorial_service.h"
#include "cheats/campaign/cheat_messages.h"
#include "cheats/panel/cheat_object.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr Vec2 kButtonSize{170, 92};
constexpr float kGap = 16;

/// Like the board, it ends a level only once.
Task<> EndLevel(void (CampaignService::*end)()) {
  CampaignService& campaign = PlayerService::CampaignService();
  if (!campaign.IsPlaying()) co_return;
  co_await UIService::CloseAllModalsAsync();
  // Asked again because the level may have ended while the modals were closing. Two quick presses
  // can both pass the first check; this one stops the second press once the first has ended the
  // level.
  if (!campaign.IsPlaying()) co_return;
  // Real play finishes a tutorial before its level; this one would stay over the popups.
  PlayerService::TutorialService().AbandonRunningTutorials();
  if (const auto screen = GamePlayScreen::Current()) screen->HideTutorialCovers();
  (campaign.*end)();
}

// Buttons and messages can't await a task, so it is started and left to finish by itself.
void Win() { EndLevel(&CampaignService::WinLevel).Forget(); }
void Lose() { EndLevel(&CampaignService::LoseLevel).Forget(); }

}  // namespace

void CheatLevelinteraction::Build() {
  // Room for both buttons and the gap between them: 2 * 170 + 16 = 356 wide, 92 high.
  Node& node = GetNode().Sized(2 * kButtonSize.x + kGap, kButtonSize.y);
  Node& row = kit::Row(node, "buttons", kGap);
  kit::TextButton(row, "force_win", "Win").Sized(kButtonSize.x, kButtonSize.y)->OnClick.Connect(Win);
  kit::TextButton(row, "force_lose", "Lose", kit::Tone::Red).Sized(kButtonSize.x, kButtonSize.y)->OnClick.Connect(Lose);
  node.Add<CheatObject>(std::vector<Ref<Node>>{row});
}

void CheatLevelinteraction::OnCreate() {
  WorldMessenger::Sub<CheatWinMessage>(this, [] { Win(); });
  WorldMessenger::Sub<CheatLoseMessage>(this, [] { Lose(); });
}

}  // namespace zv
