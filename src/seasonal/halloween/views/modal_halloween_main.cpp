/*
 * Runs the candy hunt's screen over the event service, which holds the progress; the views are
 * redrawn from it. Build makes the scene once, Initialize enters the event and fills it, and
 * ShowStage rebuilds it for whichever board is current. A tap on a cell changes the service first
 * and is animated afterwards, so the views can lag behind the data; while a cleared stage plays
 * out, a blocker keeps taps away. Chest taps either claim a stage or toggle a reward preview, and
 * _previewStage remembers whose preview is open.
 */
#include "seasonal/halloween/views/modal_halloween_main.h"

#include "commerce/shop/offers/modal_halloween_offer.h"
#include "commerce/shop/shop_messages.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/safe_area.h"
#include "events/framework/event_header.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_messages.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/halloween/views/halloween_board_view.h"
#include "seasonal/halloween/views/halloween_candy_bubble.h"
#include "seasonal/halloween/views/halloween_character_view.h"
#include "seasonal/halloween/views/halloween_stage_bar.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr ModalKey<Ref<Node>> kIntro = kViewKey<ModalType::modal_halloween_info>;
constexpr float kInfoBackDropAlpha = 0.98f;
constexpr float kBoardY = -410;
/// Where the guides stand.
constexpr float kGroundY = 95;

HalloweenService& Event() { return PlayerService::HalloweenService(); }

/// The night behind everything. On a screen taller than the picture, the picture keeps its whole width, with the
/// pumpkins in its lower corners, and stands on the bottom edge under more of its sky; on a wider one it covers.
class NightBackdrop final : public Component {
  static constexpr Color kTopOfSky = Color::Rgb(0x231A52);

  void Build() override {
    GetNode().Stretch().Add<Image>(kTopOfSky);
    _picture = kit::Picture(GetNode(), "picture", "HalloweenNight/background");
  }
  void OnLayout() override {
    const Vec2 room = GetNode().Size();
    const Sprite* art = _picture->GetSprite();
    // Without a sized sprite there is no scale to work out, and dividing by its size would fail;
    // the plain sky colour stays.
    if (!art || art->size.x <= 0 || art->size.y <= 0) return;
    // Either way the width decides the scale.
    const Vec2 fit = room / art->size;
    // A 1000x2200 room with 1000x2000 art gives fit (1, 1.1): the art stands on the bottom at
    // 1000x2000 and leaves 200 of sky above. A 1500x2000 room gives (1.5, 1): the art is centred
    // at 1500x3000 and loses 500 at the top and at the bottom.
    const Vec2 side = fit.y > fit.x ? anchor::kBottom : anchor::kCenter;
    _picture->GetNode().Anchor(side).SetPivot(side).At(0, 0).SetSize(art->size * fit.x);
  }

  Ref<Image> _picture;
};

}  // namespace

void ModalHalloweenMain::Build() {
  Node& node = GetNode();
  Node& page = node.AddChild("page").Stretch();
  page.Add<HitArea>();
  page.Add<PointerListener>().OnClick.Connect(this, &ModalHalloweenMain::HidePreview);
  page.AddChild("background").Add<NightBackdrop>();
  BuildScene(page);

  Node& safeArea = page.AddChild("bars");
  safeArea.Add<SafeArea>();
  // Small enough that its chests at both ends keep clear of the edges of the narrowest screen.
  constexpr float kStageBarScale = 0.88f;
  _stageBar = safeArea.AddChild("stage_bar")
                  .Anchor(anchor::kTop)
                  .At(0, -410)
                  .SetLocalScale(kStageBarScale)
                  .Add<HalloweenStageBar>();
  BuildDusterCounter(safeArea);
  _timeRemainUI = AddEventHeader(*this, Localized("halloween_title"), kit::Tone::Purple,
                                 Bind(this, &ModalHalloweenMain::OpenInfoModal));
  _preview = node.AddChild("preview").Add<PreviewItemRewardUI>();
  // The kit's bubble, whose tail is a piece of its own that `SetTailFrame` moves towards the edge.
  edgePreviewSprite = Art("Kit/bubble");
  // Added last and stretched, to lie over the page and the preview; it stays inactive until a
  // stage is cleared.
  _blockRayCast = node.AddChild("blocker").Stretch().SetActive(false);
  _blockRayCast->Add<HitArea>();
}

void ModalHalloweenMain::BuildScene(Node& page) {
  BuildCompleted(page);
  _candyBubble = page.AddChild("bubble").At(180, kGroundY + 215).Add<HalloweenCandyBubble>();
  Node& guides = page.AddChild("guides").SetAnchors(anchor::kLeft, anchor::kRight).At(0, kGroundY);
  // Takes the bubble's node, so the bubble has to be built before the guides.
  _characterView = guides.Add<HalloweenCharacterView>(_candyBubble->GetNode());
  Node& board = page.AddChild("board").At(0, kBoardY);
  // The fly layer is added to the page after the board, so that candies on their way to the bubble
  // pass over the tiles.
  _boardView = board.Add<HalloweenBoardView>(page.AddChild("fly_layer"));
}

// Shares the board's place; ShowStage shows one of the two, depending on whether a board is left.
void ModalHalloweenMain::BuildCompleted(Node& page) {
  _completedObj = page.AddChild("completed").At(0, kBoardY).Sized(900, 900);
  kit::SunRays(*_completedObj, "rays").At(0, 130);
  kit::Picture(*_completedObj, "treats", "LobbyEvent/halloween_icon").At(0, 130).Sized(440, 440);
  kit::Label(*_completedObj, "title", Localized("halloween_completed"), kit::kHero).At(0, -190).Sized(920, 160);
  kit::Label(*_completedObj, "message", Localized("halloween_completed_message"), kit::kOverlay).At(0, -340);
}

void ModalHalloweenMain::BuildDusterCounter(Node& page) {
  const auto counter =
      kit::CounterPill(page, "dusters", Art("SpecialIcon_Atlas/halloween_duster")).Anchor(anchor::kBottom).At(0, 105);
  counter.GetNode().SetLocalScale(1.25f);
  _dusterCountTxt = counter->label;
  const auto buy = kit::PlusButton(counter.GetNode(), "buy_duster").Anchor(anchor::kRight).At(-20, 0);
  buy->OnClick.Connect(this, &ModalHalloweenMain::OpenHalloweenOffer);
  _buyDusterBtn = buy.GetNode();
}

Task<> ModalHalloweenMain::Initialize() {
  HidePreview();
  // The event can be over by the time the screen opens. Leaving here means it is not entered and
  // no messages are subscribed to.
  if (!Event().IsOpenEvent()) {
    Close();
    return {};
  }
  Event().EnterEvent();
  Event().ClearPendingFlyDuster();
  WorldMessenger::Sub<EndHalloweenEventMessage>(this, &ModalHalloweenMain::OnCloseClicked);
  WorldMessenger::Sub<ShopBundlePurchasedMessage>(this, &ModalHalloweenMain::OnBundlePurchased);
  _timeRemainUI->SetData([] { return Event().GetTimeRemaining(); }, {.onFinish = Bind(this, &Modal::Close)});

  RefreshBuyDusterBtn();
  ShowStage();
  // No current board means that no stage is left to play, so the guides line up together.
  if (const HalloweenBoard* board = Event().TryGetCurrentBoard()) {
    _characterView->Show(board->CharacterId());
  } else {
    _characterView->ShowLineUp();
  }
  return {};
}

void ModalHalloweenMain::DidEnter() {
  // Initialize may have asked to close already, so the event is checked again.
  if (!Event().IsOpenEvent() || !Event().CanShowTutorial()) return;
  // Marked before the intro opens, so that entering again does not bring it up a second time.
  Event().SetShowTutorial();
  OpenInfoModal();
}

// The offer may be open above: it goes with this screen.
void ModalHalloweenMain::OnCloseClicked() { UIService::ForceCloseModalAsync(*this).Forget(); }

void ModalHalloweenMain::OpenInfoModal() { OpenEventIntro(*this, kIntro, kInfoBackDropAlpha); }

void ModalHalloweenMain::OpenHalloweenOffer() { ModalHalloweenOffer::Open(ProductPosition::candy_hunt); }

// Redraws from the service alone, so it serves both the first opening and the step to the next
// stage.
void ModalHalloweenMain::ShowStage() {
  HidePreview();
  RefreshDusterCount();
  RefreshStageBar();
  const HalloweenBoard* board = Event().TryGetCurrentBoard();
  _completedObj->SetActive(!board);
  _boardView->GetNode().SetActive(board != nullptr);
  _candyBubble->GetNode().SetActive(board != nullptr);
  if (!board) return;
  // The revealed cells go in too, so a half-played board comes back as it was left.
  _boardView->Build(*board, Event().ItemCatalog(), Event().RevealedCells(),
                    [this](int x, int y) { OnCellClicked(x, y); });
  _candyBubble->Build(*board, Event().ItemCatalog(), Event().RevealedCells());
}

void ModalHalloweenMain::RefreshDusterCount() { _dusterCountTxt->SetText(std::to_string(Event().DusterCount())); }

void ModalHalloweenMain::RefreshBuyDusterBtn() { _buyDusterBtn->SetActive(ModalHalloweenOffer::CanOpen()); }

void ModalHalloweenMain::RefreshStageBar() {
  // The current stage's index doubles as the number of completed stages: at index 2, stages 1 and
  // 2 are done.
  _stageBar->Build(Event().StageCount(), Event().CurrentStageIndex(), Event().ClaimedStageCount(),
                   [this](HalloweenStageChestView& chest) { OnChestClicked(chest); });
}

void ModalHalloweenMain::OnBundlePurchased() {
  RefreshDusterCount();
  RefreshBuyDusterBtn();
}

void ModalHalloweenMain::OnCellClicked(int x, int y) {
  HidePreview();
  if (Event().DusterCount() <= 0) return UIService::ShowToast(Localized("halloween_no_duster"));
  const auto result = Event().TryRevealCell(x, y);
  // An empty result means nothing was revealed, so counter and board stay as they are.
  if (!result) return;

  RefreshDusterCount();
  _boardView->PlayReveal(x, y);
  // A negative index means that this reveal completed no candy; the empty task then stands in, so
  // both branches below have something to handle.
  Task<> collect = result->collectedItemIndex >= 0 ? CollectCandyAsync(result->collectedItemIndex) : Task<>();
  if (result->stageCleared) {
    PlayStageClearAsync(std::move(collect)).Forget();
  } else {
    collect.Forget();
  }
}

Task<> ModalHalloweenMain::CollectCandyAsync(int itemIndex) {
  // The bubble marks the candy only after the flight has ended at its slot.
  co_await _boardView->PlayCollect(itemIndex, _candyBubble->GetSlot(itemIndex));
  _candyBubble->PlayCollected(itemIndex);
  _characterView->PlayFun(false);
}

// Every wait here is cancelled when the modal is destroyed. What is started before a wait plays alongside it.
Task<> ModalHalloweenMain::PlayStageClearAsync(Task<> collect) {
  // The service can already be on the next stage while the old board is still in view, so a tap
  // now would reach the wrong board.
  _blockRayCast->SetActive(true);
  // The last candy has to land before the celebration starts and its board is replaced.
  co_await collect;
  _characterView->PlayFun(true);
  Task<> hideCovers = _boardView->PlayHideCovers();
  // After the first stage is cleared the index is 1, so the fill runs to the first chest and that
  // one turns claimable.
  co_await _stageBar->PlayFillTo(Event().CurrentStageIndex());
  co_await hideCovers;
  co_await Delay(stageClearDelay, DestroyToken());
  co_await _characterView->PlayExit();

  // Swaps in the next board, or the completed picture, once the old guide has gone.
  ShowStage();
  if (const HalloweenBoard* board = Event().TryGetCurrentBoard()) {
    // Started before the guide's entrance is awaited, so covers and guide arrive together; the
    // second wait lasts for whichever is slower.
    Task<> showCovers = _boardView->PlayShowCovers();
    co_await _characterView->PlayEnter(board->CharacterId());
    co_await showCovers;
  } else {
    co_await _characterView->PlayLineUp();
  }
  // Reached on both paths, with or without a next board; without it the screen would take no more
  // taps.
  _blockRayCast->SetActive(false);
}

void ModalHalloweenMain::OnChestClicked(HalloweenStageChestView& chest) {
  const int stage = chest.Stage();
  if (Event().CanClaimStage(stage)) return ClaimStage(stage);
  const std::vector<ResourceItem> rewards = Event().GetStagePreviewRewards(stage);
  // A second tap on the chest whose preview is open closes it, as does a tap on a stage with
  // nothing to show.
  if (stage == _previewStage || rewards.empty()) return HidePreview();

  _preview->GetNode().SetActive(true);
  SetPreviewFrame(stage);
  _preview->InitData(rewards, chest.PreviewPivot());
  _preview->ResizeWidth(static_cast<int>(rewards.size()));
  _previewStage = stage;
}

void ModalHalloweenMain::ClaimStage(int stage) {
  HidePreview();
  // The claim may yield nothing, in which case no reward screen opens; the bar is redrawn either
  // way.
  if (auto rewards = Event().TryClaimStageRewards(stage)) UIService::ShowRewards(std::move(*rewards)).Forget();
  RefreshStageBar();
}

void ModalHalloweenMain::SetPreviewFrame(int stage) {
  // Stages count from 1, so of 5 stages 1 and 5 get the edge frame and 2 to 4 the usual one. The
  // last argument below tells the first chest from the last.
  if (stage != 1 && stage != Event().StageCount()) return _preview->ResetFrame();
  _preview->SetTailFrame(edgePreviewSprite, edgePreviewTailOffset, stage == 1);
}

void ModalHalloweenMain::HidePreview() {
  _preview->GetNode().SetActive(false);
  // Has to be cleared along with hiding, or the next tap on the same chest would count as closing
  // it.
  _previewStage = kNoPreview;
}

}  // namespace zv
