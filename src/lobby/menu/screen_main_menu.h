#pragma once

#include <optional>
#include <vector>

#include "core/messenger/subscription.h"
#include "core/types/adventure_types.h"
#include "engine/navigation/view.h"
#include "lobby/adventure/adventure_messages.h"
#include "lobby/backgrounds/adventure_background_config.h"
#include "lobby/backgrounds/adventure_background_transition.h"
#include "ui/service/view_types.h"

namespace zv {

class LobbyHudAnimator;
class MenuToggleUI;
class SheetAdventure;
class SheetAdventureRoad;
class SheetContainer;

/// The lobby: four sheets over a bar of tabs. It is made anew at each return from a level, and opens on the home
/// sheet, or on the road when something waits there. It takes no taps while the road or a new background is playing.
class ScreenMainMenu final : public ScreenOf<> {
 public:
  /// The sheet that opens when nothing waits on the road.
  SheetType defaultOpenSheet = SheetType::sheet_adventure;
  /// How long the home sheet shows before the road opens by force, after an update.
  float homeFirstDuration = 1;

  /// Does nothing for the sheet that shows, or is about to. A sheet is known to the container by its key, so its id is
  /// its type; the road takes the source of its claim as its one argument.
  Task<> ShowSheet(SheetType id, bool playAnimation, std::optional<AdventureClaimSource> argument = {});
  Task<> ShowHomeSheet();

  /// Turns a card of the road into the home sheet's background.
  Task<> PlayBackgroundTransition(Ref<Node> card, AdventureBackgroundRef background, bool canSkip);
  /// For developers: plays that for the card in the middle of the road.
  void TestBackgroundTransition(AdventureColorRevealMode mode, bool solidEdge);

 private:
  void Build() override;
  void BuildBottomBar();
  Task<> Initialize() override;
  void OnEnable() override;
  void OnDisable() override;

  Task<> RegisterSheets();
  void SelectToggle(SheetType type, bool animate);
  void UpdateToggleInteractable(bool interactable);
  Task<> OpenAdventureAfterHome();
  void RefreshInputBlocker();

  Task<> PlayForcedBackground(AdventureBackgroundForcedMessage message);
  Task<> RevealBackground(Ref<Node> card, AdventureBackgroundRef background, CancelToken skip);
  Task<bool> IsSkipped(Task<> step);

  std::vector<Ref<MenuToggleUI>> _toggles;
  Ref<SheetContainer> _sheetContainer;
  Ref<SheetAdventure> _home;
  Ref<SheetAdventureRoad> _road;
  Ref<LobbyHudAnimator> _hudAnimator;
  Ref<AdventureBackgroundTransition> _backgroundTransition;
  Ref<Node> _inputBlocker;

  /// The sheet shown or being shown last; none at first.
  std::optional<SheetType> _currentOpeningId;
  /// The ids of the sheets, in the order of the toggles.
  std::vector<SheetType> _ids;
  SubscriptionList _subscriptions;
  bool _isClaimFlowPlaying = false;
  bool _isBackgroundTransitionPlaying = false;
  bool _isHomeFirstPlaying = false;
  CancelSource _skipTransition;
};

}  // namespace zv
