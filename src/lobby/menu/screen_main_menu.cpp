/*
 * Builds the lobby's frame of sheets, bottom bar and input blocker, and decides which sheet is
 * open. Each change of sheet runs through ShowSheet. A toggle calls it when it turns on; the other
 * callers first set the toggles with SelectToggle, which reports nothing. The sheets must be
 * registered before that, as `_ids`, `_home` and `_road` are filled then. A forced background
 * takes over the screen for a while: it grows from its card, changes the sheet to home behind it
 * and then brings the bars back.
 */
#include "lobby/menu/screen_main_menu.h"

#include <algorithm>

#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/scope_exit.h"
#include "engine/navigation/containers.h"
#include "engine/ui/safe_area.h"
#include "lobby/adventure/adventure_service.h"
#include "lobby/backgrounds/adventure_background_transition.h"
#include "lobby/backgrounds/adventure_background_view.h"
#include "lobby/home/sheet_adventure.h"
#include "lobby/leaderboard/sheet_leaderboard.h"
#include "lobby/menu/lobby_cover.h"
#include "lobby/menu/lobby_hud_animator.h"
#include "lobby/menu/lobby_layout.h"
#include "lobby/menu/menu_toggle_ui.h"
#include "lobby/menu/sheet_shop.h"
#include "lobby/road/adventure_milestone_cell.h"
#include "lobby/road/sheet_adventure_road.h"
#include "playerdata/services/player_service.h"
#include "ui/animation/sheet_transition_animation_behaviour.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

struct Tab {
  /// A sheet that takes nothing, as a sheet made once for every visit must.
  ViewKey<SheetType> sheet;
  /// Names the toggle, its icon and its label.
  const char* name;
};

// The order here is the order in the bar, and it is also the index into `_toggles` and `_ids` and
// the `tabIndex` of each sheet: 0 for the shop, 3 for the road.
constexpr Tab kTabs[] = {{kViewKey<SheetType::sheet_shop>, "tab_shop"},
                         {kViewKey<SheetType::sheet_leaderboard>, "tab_leaderboard"},
                         {kViewKey<SheetType::sheet_adventure>, "tab_home"},
                         {kViewKey<SheetType::sheet_adventure_road>, "tab_road"}};

}  // namespace

void ScreenMainMenu::Build() {
  Node& node = GetNode();
  _sheetContainer = node.AddChild("sheets").Stretch().Add<SheetContainer>();
  _sheetContainer->defaultTransition = [](bool entering) {
    return std::make_shared<SheetTransitionAnimationBehaviour>(entering);
  };
  _hudAnimator = node.Add<LobbyHudAnimator>();
  // Needs `_hudAnimator`, which takes the bar as one of its pieces.
  BuildBottomBar();
  _backgroundTransition = node.AddChild("background_transition").Stretch().Add<AdventureBackgroundTransition>();

  // While active it takes the presses meant for what lies under it. A press cancels
  // `_skipTransition`, which cuts short only the steps that were given its token.
  _inputBlocker = node.AddChild("input_blocker").Stretch().SetActive(false);
  _inputBlocker->Add<Graphic>();
  _inputBlocker->Add<Button>().OnClick.Connect(this, [this] { _skipTransition.Cancel(); });
}

void ScreenMainMenu::BuildBottomBar() {
  using namespace lobby_layout;
  // The plank runs on below the safe area.
  constexpr float kOverhang = 200;
  Node& safe = GetNode().AddChild("safe_area");
  safe.Add<SafeArea>();
  Node& bar = safe.AddChild("bottom_bar").SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
  bar.SetPivot(anchor::kBottom).SetSizeDelta({0, kBottomBarHeight});
  // Down by 200 + 200 = 400, so that the plank's top ends where its lower edge was.
  _hudAnimator->Add(bar, {0, -kBottomBarHeight - kOverhang});
  kit::Picture(bar, "plank", "Lobby/bottom_bar").Stretch(0, 0, 0, -kOverhang)->SetRaycastTarget(true);

  Node& row = kit::Row(bar, "tabs", 0).At(0, -4);
  auto& group = row.Add<ToggleGroup>();
  for (const Tab& tab : kTabs) {
    auto& toggle = row.AddChild(tab.name).Add<MenuToggleUI>(tab.sheet.Value(), Art(fmt::format("Lobby/{}", tab.name)),
                                                            Localized(fmt::format("lobby_{}", tab.name)));
    toggle.Toggle().SetGroup(group);
    // `i` is read before the toggle is added, so it is this toggle's own index. It is looked up in
    // `_ids` only on a change, because RegisterSheets fills that later.
    toggle.Toggle().OnValueChanged.Connect(this, [this, i = _toggles.size()](bool isOn) {
      if (isOn) ShowSheet(_ids.at(i), true).Forget();
    });
    _toggles.emplace_back(toggle);
  }

  // Has no sheet, so it is a plain button outside the group and outside `_toggles`, with the width
  // of an idle tab.
  const auto comingSoon = kit::BareButton(row, "coming_soon").Sized(_toggles.front()->idleWidth, MenuToggleUI::kHeight);
  kit::Picture(comingSoon.GetNode(), "plate", "Kit/tab_off").Stretch();
  kit::Picture(comingSoon.GetNode(), "icon", "Kit/icon_lock").Sized(112, 112);
  comingSoon->OnClick.Connect([] { UIService::ShowToast(Localized("lobby_coming_soon")); });
}

void ScreenMainMenu::OnEnable() {
  WorldMessenger::Sub<AdventureClaimFlowMessage>(this, [this](const AdventureClaimFlowMessage& message) {
    _isClaimFlowPlaying = message.IsPlaying;
    RefreshInputBlocker();
  }).AddTo(_subscriptions);
  WorldMessenger::Sub(this, &ScreenMainMenu::PlayForcedBackground).AddTo(_subscriptions);
}

void ScreenMainMenu::OnDisable() { PubSubExtension::UnsubscribeAll(_subscriptions); }

Task<> ScreenMainMenu::Initialize() {
  AudioUtils::PlayMusic(SoundEffectName::bgm_lobby).Forget();
  AdventureService& adventure = PlayerService::AdventureService();
  const bool force = adventure.ShouldForceOpen();
  // The call comes before `force` in the condition, so the first open is used up even when nothing
  // is forced.
  const bool homeFirst = adventure.ConsumeFirstOpenAfterUpdate() && force;
  // Not forced, the default sheet opens. Forced, the road opens at once, except on the first open
  // after an update: then the default sheet comes first, and OpenAdventureAfterHome goes on to the
  // road.
  const SheetType openSheet = force && !homeFirst ? SheetType::sheet_adventure_road : defaultOpenSheet;
  co_await RegisterSheets();

  if (std::ranges::none_of(_toggles, [&](const auto& toggle) { return toggle->SheetType() == openSheet; })) {
    LogHelper::LogErrorFormat("Sheet not exist: {0}", openSheet);
    co_return;
  }
  SelectToggle(openSheet, false);
  if (homeFirst) _home->BeginPreview();
  std::optional<AdventureClaimSource> argument;
  if (openSheet == SheetType::sheet_adventure_road) argument = AdventureClaimSource::force_open;
  co_await ShowSheet(openSheet, true, argument);
  if (homeFirst) OpenAdventureAfterHome().Forget();
}

Task<> ScreenMainMenu::RegisterSheets() {
  _ids.clear();
  int tabIndex = 0;
  for (const Tab& tab : kTabs) {
    const Ref<Sheet> sheet = co_await _sheetContainer->Register(std::string(NameOf(tab.sheet.Value())));
    sheet.As<TabSheet>()->tabIndex = tabIndex++;
    _ids.push_back(tab.sheet.Value());
  }
  // Looked up after the loop, which has made the sheets by then.
  _home = Ref(GetNode().GetInChildren<SheetAdventure>(true));
  _road = Ref(GetNode().GetInChildren<SheetAdventureRoad>(true));
}

Task<> ScreenMainMenu::ShowSheet(SheetType id, bool playAnimation, std::optional<AdventureClaimSource> argument) {
  // Set before the wait, so a second request for the sheet that is open or still opening does
  // nothing.
  if (_currentOpeningId == id) co_return;
  _currentOpeningId = id;
  UpdateToggleInteractable(false);
  // Runs when the coroutine ends in any way, so a failed Show does not leave the toggles locked.
  const ScopeExit restore(Bind(this, [this] { UpdateToggleInteractable(true); }));
  // The container shows a sheet without arguments, so the road is handed its own before it enters.
  if (id == SheetType::sheet_adventure_road)
    _road->SetNextClaimSource(argument.value_or(AdventureClaimSource::tab_click));
  co_await _sheetContainer->Show(std::string(NameOf(id)), playAnimation);
}

Task<> ScreenMainMenu::ShowHomeSheet() {
  SelectToggle(defaultOpenSheet, false);
  return ShowSheet(defaultOpenSheet, false);
}

void ScreenMainMenu::SelectToggle(SheetType type, bool animate) {
  for (const auto& toggle : _toggles) {
    const bool isOn = toggle->SheetType() == type;
    // A report would run ShowSheet, the sound and the click log as if the player had pressed the
    // tab. The look depends on that report too, so UpdatePos is called by hand.
    toggle->Toggle().SetOnWithoutNotify(isOn);
    toggle->UpdatePos(isOn, animate);
  }
}

void ScreenMainMenu::UpdateToggleInteractable(bool interactable) {
  for (const auto& toggle : _toggles) toggle->Toggle().SetInteractable(interactable);
}

Task<> ScreenMainMenu::OpenAdventureAfterHome() {
  // Input stays blocked from here until the road has opened. The waits hold only the destroy
  // token, so a press on the blocker does not shorten them.
  _isHomeFirstPlaying = true;
  RefreshInputBlocker();
  const ScopeExit unblock(Bind(this, [this] {
    _isHomeFirstPlaying = false;
    RefreshInputBlocker();
  }));
  co_await UntilLobbyIsUncovered(DestroyToken());
  co_await Delay(std::max(homeFirstDuration, 0.0f), DestroyToken());
  SelectToggle(SheetType::sheet_adventure_road, true);
  AudioUtils::PlaySound(SoundEffectName::ui_whoosh).Forget();
  co_await ShowSheet(SheetType::sheet_adventure_road, true, AdventureClaimSource::force_open);
}

void ScreenMainMenu::RefreshInputBlocker() {
  // Each flow clears only its own flag, so one that ends does not give input back while another
  // still plays.
  _inputBlocker->SetActive(_isClaimFlowPlaying || _isBackgroundTransitionPlaying || _isHomeFirstPlaying);
}

Task<> ScreenMainMenu::PlayForcedBackground(AdventureBackgroundForcedMessage message) {
  AdventureService& adventure = PlayerService::AdventureService();
  const AdventureBackgroundRef* background = adventure.GetBackground(message.Background);
  if (!background) co_return;
  // The first transition cannot be skipped. It counts as seen only after it has played to its end,
  // so one that throws leaves the next unskippable as well.
  co_await PlayBackgroundTransition(message.Card, *background, adventure.HasSeenBackgroundTransition());
  adventure.MarkBackgroundTransitionSeen();
}

Task<> ScreenMainMenu::PlayBackgroundTransition(Ref<Node> card, AdventureBackgroundRef background, bool canSkip) {
  {
    // The card lets go of the picture before the home sheet has taken it.
    PlayerService::AdventureService().AcquireBackground(background);
    // The two scope guards run in reverse order at the end of this block: input comes back first,
    // and then this hold on the background is released. Both happen before FinishBackgroundReveal.
    const ScopeExit release([&] { PlayerService::AdventureService().ReleaseBackground(background.type); });
    _isBackgroundTransitionPlaying = true;
    RefreshInputBlocker();
    const ScopeExit unblock(Bind(this, [this] {
      _isBackgroundTransitionPlaying = false;
      RefreshInputBlocker();
    }));
    co_await RevealBackground(card, background, canSkip ? _skipTransition.Token() : DestroyToken());
  }
  _home->FinishBackgroundReveal();
}

// A skip passes over the animations that are left, but the steps that set state still run: the
// home sheet opens, the background is set, the card is cleared and the view plays. So each
// animation is guarded by `skipped`, and the other steps are not.
Task<> ScreenMainMenu::RevealBackground(Ref<Node> card, AdventureBackgroundRef background, CancelToken skip) {
  const Ref<AdventureBackgroundTransition> transition = _backgroundTransition;
  const Ref<AdventureBackgroundView> view = _home->BackgroundView();
  bool skipped = co_await IsSkipped(
      transition->PlayCardToFullScreen(card, background.lobbyAspect, view->GetNode().Pivot().y, skip));

  _home->BeginBackgroundReveal();
  // Opened without animation, since the card's picture fills the screen at this point.
  co_await ShowHomeSheet();
  _home->SetBackground(background, false);
  co_await NextFrame(DestroyToken());

  // Fixed before the bars start to hide. A skip during that slide still leaves them partly away,
  // so they must be shown again; a skip during the card's growth never moved them, and the method
  // ends after Play.
  const bool isHudHidden = !skipped;
  if (!skipped)
    skipped = co_await IsSkipped(WhenAll({_home->HudAnimator().HideAsync(skip), _hudAnimator->HideAsync(skip)}));
  if (!skipped) transition->PrepareColorReveal(*view);
  transition->ClearCard();
  if (card) card->SetActive(true);
  if (!skipped) {
    skipped = co_await IsSkipped(transition->PlayColorReveal(view, skip));
    // Follows a reveal that was cut short as well, to pair with PrepareColorReveal. If the skip
    // came earlier, neither runs.
    transition->EndColorReveal(*view);
  }
  view->Play();
  if (!isHudHidden) co_return;

  const Task<> zoomBack = transition->PlayZoomBack(view->GetNode());
  if (!skipped) co_await IsSkipped(transition->WaitBeforeUiShow(skip));
  // The bars get no skip token, so they come all the way back; a skip shortens only the pause
  // before.
  co_await WhenAll({_home->HudAnimator().ShowAsync(), _hudAnimator->ShowAsync(), zoomBack});
}

// Turns a cancelled step into true, so that the caller can go on to its final state. If the screen
// itself is destroyed, the cancellation is thrown on and ends the caller too. Other exceptions
// pass through.
Task<bool> ScreenMainMenu::IsSkipped(Task<> step) {
  try {
    co_await step;
    co_return false;
  } catch (const Cancelled&) {
    if (IsDestroyed()) throw;
    co_return true;
  }
}

void ScreenMainMenu::TestBackgroundTransition(AdventureColorRevealMode mode, bool solidEdge) {
  const AdventureMilestoneCell* cell = _road->TryGetVisibleCard();
  const auto* background =
      cell ? PlayerService::AdventureService().GetBackground(cell->RoadNode().background) : nullptr;
  // Without a visible card `background` is null as well, so `cell` can be used below this check.
  if (!background) return LogHelper::LogError("Mở tab Adventure và cuộn tới một card trước khi thử.");
  _backgroundTransition->ColorRevealMode(mode);
  _backgroundTransition->ColorRevealSolidEdge(solidEdge);
  // Can be skipped, and does not mark the transition as seen.
  PlayBackgroundTransition(cell->Card(), *background, true).Forget();
}

}  // namespace zv
