#pragma once

#include <optional>

#include "lobby/backgrounds/adventure_background_config.h"
#include "lobby/home/lobby_entry_popups.h"
#include "ui/service/view_types.h"
#include "ui/tabs/tab_sheet.h"

namespace zv {

class AdventureBackgroundView;
class LobbyHudAnimator;
class LobbyOfferButtons;
class LobbyTokenFlights;
class PlayButton;

/// The lobby's home tab: the background, the top bar, the offer and event buttons, and the way into the next level.
/// Each entry plays the popups that are due.
class SheetAdventure final : public ViewOf<TabSheet> {
 public:
  /// A modal that is stuck in its transition keeps the player from playing for no longer than this.
  static constexpr float MAX_PLAY_BLOCK_SECONDS = 5;

  // For the main menu.

  /// The next entry is only a glimpse: it announces and queues nothing.
  void BeginPreview() { _isPreview = true; }
  /// The next entry's popups wait for `FinishBackgroundReveal`.
  void BeginBackgroundReveal() { _isBackgroundRevealPending = true; }
  void FinishBackgroundReveal();
  void SetBackground(const AdventureBackgroundRef& background, bool playing);
  AdventureBackgroundView& BackgroundView() const { return *_backgroundView; }
  LobbyHudAnimator& HudAnimator() const { return *_hudAnimator; }

 private:
  void Build() override;
  void BuildTopBar(Node& bar);
  Task<> Initialize() override;
  void OnEnable() override;
  void OnUpdate() override;
  void WillEnter() override;
  void DidEnter() override;

  void LoadButtons();
  void FitAroundWinStreak();
  void StartLobbyFlow();
  Task<> PlayButtonDecorAnim();
  Task<> OpenEntryPopups();

  void OnClickPlay();
  bool IsModalTransitionBlockingPlay();

  Ref<AdventureBackgroundView> _backgroundView;
  Ref<LobbyHudAnimator> _hudAnimator;
  Ref<Node> _topDecor;
  Ref<Node> _columns;
  Ref<AvatarUI> _avatarUI;
  Ref<Node> _hearts;
  Ref<Node> _coins;
  Ref<PlayButton> _playBtn;
  Ref<LobbyOfferButtons> _offerButtons;
  Ref<LobbyEventButtons> _eventButtons;
  Ref<LobbyTokenFlights> _tokenFlights;
  std::optional<LobbyEntryPopups> _popups;

  /// The real time of the first tap on play that the current modal transition swallowed.
  std::optional<double> _playBlockedSince;
  bool _isBackgroundRevealPending = false;
  bool _isPreview = false;
};

template <>
struct ViewBinding<SheetType::sheet_adventure> : Binds<SheetAdventure> {};

}  // namespace zv
