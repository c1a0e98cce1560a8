/*
 * Lays out the reward list and marks on it how far the player has come. Build makes the fixed
 * parts; Initialize then adds the rows, waits a frame and places markers, bar and boundary line
 * from where the rows stand. Scrolling moves all of these with the content, while the dimming is
 * fitted again to the view. Taps on cells arrive at HandleOnClick, which claims or works the
 * single shared preview, with _index telling which reward that preview belongs to.
 */
#include "seasonal/season_pass/views/battle_pass_level_reward_controller.h"

#include <algorithm>

#include "core/helpers/game_extension.h"
#include "core/helpers/scroll_rect_extension.h"
#include "core/messenger/world_messenger.h"
#include "engine/task/wait.h"
#include "engine/ui/pointer_listener.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/season_pass/views/battle_pass_level_element_ui.h"
#include "seasonal/season_pass/views/battle_pass_level_holder_ui.h"
#include "seasonal/season_pass/views/bonus_bank_ui.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/rewards/preview_item_reward_ui.h"

namespace zv {
namespace {

constexpr float kListWidth = BattlePassLevelElementUI::kWidth;
constexpr float kTopMargin = 30;
constexpr float kRowHeight = BattlePassLevelElementUI::kHeight;
constexpr float kBankMargin = 90;
constexpr float kBarThickness = 56;
/// It stays on the screen over either track.
constexpr float kPreviewWidth = 470;
/// The tracks go on past both ends, for when the list is pulled beyond them.
constexpr float kOverscroll = 1440;
constexpr float kLockedAlpha = 0.38f;
/// The first opening starts halfway down, and shows the rewards on its way up.
constexpr float kTutorialPosition = 0.5f;

BattlePassService& Pass() { return PlayerService::BattlePassService(); }

// Distances from the top of the list.
float RowTop(int level) { return kTopMargin + kRowHeight * static_cast<float>(level); }
float RowCentre(int level) { return RowTop(level) + kRowHeight / 2; }

}  // namespace

void BattlePassLevelRewardController::Build() {
  Node& node = GetNode();
  node.Add<PointerListener>().OnClick.Connect(this, &BattlePassLevelRewardController::HandleOnHidePreview);
  _scroll = node.AddChild("list").Stretch().Add<ScrollView>();
  // The overlay hangs on the view and not on the moving content, so its upper edge must be worked
  // out again whenever the list moves.
  _scroll->OnValueChanged.Connect(this, [this](float) {
    HandleOnHidePreview();
    UpdateLockedOverlay();
  });
  _containerHolderLevel = _scroll->Content().AddChild("level_holders").Stretch();
  // The pivot is the bar's left end and the turn is -90 degrees, so its width runs down the list
  // and it fills from the top.
  _progressSlider = kit::ProgressBar(*_containerHolderLevel, "level_bar", kit::Tone::Yellow).SetPivot({0, 0.5f});
  _progressSlider->GetNode().SetLocalRotation(-90);
  _boundaryLine = kit::Picture(*_containerHolderLevel, "boundary", "BattlePass_Atlas/boundary").GetNode();
  _lockedOverlay = node.AddChild("locked_overlay").Stretch();
  _lockedOverlay->Add<Image>(kit::kNight.WithAlpha(kLockedAlpha));
  _previewRewardUI = node.AddChild("preview").SetActive(false).Add<PreviewItemRewardUI>();
  _previewRewardUI->maxWidth = kPreviewWidth;
}

// Meant to run once: the rows are appended to _levelElements, so a second call would add a second
// set.
Task<> BattlePassLevelRewardController::Initialize() {
  HandleOnHidePreview();
  _scroll->SetEnabled(false);
  co_await SetUpLevelRewards();
  // IsShowTutorial turns true when the tutorial is finished. The overlay is fitted after this,
  // since it depends on the scroll position.
  GameExtension::ScrollSetUp(*_scroll,
                             Pass().IsShowTutorial() ? Pass().VerticalNormalizedPosition() : kTutorialPosition);
  UpdateLockedOverlay();
}

Task<> BattlePassLevelRewardController::SetUpLevelRewards() {
  Node& container = _scroll->Content();
  const int levelCount = Pass().MaxLevel() + 1;
  // Levels count from 0, so MaxLevel 30 gives 31 rows. Below them come a 90 margin, the bank of
  // 460 and another 90, which is why the bank's centre is 320 above the bottom.
  const float length = RowTop(levelCount) + BonusBankUI::kHeight + 2 * kBankMargin;
  _scroll->SetContentLength(length);
  AddTracks(length);

  const ClaimRewardHandler handler = [this](int level, bool isPremium, const Node& anchor) {
    return HandleOnClick(level, isPremium, anchor);
  };
  for (int level = 0; level < levelCount; ++level) {
    auto& row = container.AddChild(fmt::format("level_{}", level))
                    .Anchor(anchor::kTop)
                    .At(0, -RowCentre(level))
                    .Add<BattlePassLevelElementUI>();
    row.Initialize(level, handler);
    _levelElements.emplace_back(row);
  }
  _bonusBankUI = container.AddChild("bonus_bank")
                     .Anchor(anchor::kBottom)
                     .At(0, kBankMargin + BonusBankUI::kHeight / 2)
                     .Add<BonusBankUI>();
  _bonusBankUI->UpdateUI();

  // What follows reads world positions of the rows, so it comes a frame after they are added.
  co_await NextFrame(DestroyToken());
  const int reached = Pass().Level();
  // Build made this holder before the tracks and rows existed; moved last, it draws its markers
  // and bar over them.
  _containerHolderLevel->SetAsLastSibling();
  for (const Ref<BattlePassLevelElementUI>& row : _levelElements) {
    auto& marker =
        _containerHolderLevel->AddChild(fmt::format("marker_{}", row->Level())).Add<BattlePassLevelHolderUI>();
    marker.Initialize(row->Level(), reached >= row->Level());
    marker.SetPosition(row->LevelAnchor().Position());
  }
  SetUpProgressBar(reached);
  SetUpBoundaryLine(reached);
}

void BattlePassLevelRewardController::AddTracks(float length) {
  for (const auto& [art, side] :
       {std::pair{"BattlePass_Atlas/track_free", -1.0f}, {"BattlePass_Atlas/track_premium", 1.0f}}) {
    kit::Picture(_scroll->Content(), "track", art)
        .At(side * kListWidth / 4, 0)
        .Sized(kListWidth / 2, length + 2 * kOverscroll)
        ->SetMode(ImageMode::Tiled);
  }
}

// A level past the last one stands at the last.
void BattlePassLevelRewardController::SetUpProgressBar(int level) {
  const Rect rect = _scroll->Content().WorldRect();
  const Node& holder = *_containerHolderLevel;
  const auto yOf = [&holder](Vec3 world) { return holder.ToLocal(world).y; };
  const float top = yOf(Vec3(rect.min.x, rect.max.y, 0));
  const float bottom = yOf(_levelElements.back()->LevelAnchor().Position());
  const int row = std::clamp(level, 0, static_cast<int>(_levelElements.size()) - 1);
  const float current = yOf(_levelElements[row]->LevelAnchor().Position());

  Node& slider = _progressSlider->GetNode();
  slider.At(0, top).Sized(top - bottom, kBarThickness);
  // The bar spans from the content's top to the last level's anchor. With top 0, bottom -3000 and
  // the reached level at -1200, the fill is 1200 / 3000 = 0.4. Without a positive length it counts
  // as full, which avoids dividing by zero.
  _progressSlider->SetValue(top > bottom ? (top - current) / (top - bottom) : 1);
}

void BattlePassLevelRewardController::SetUpBoundaryLine(int level) {
  const Node& row = _levelElements[std::clamp(level, 0, static_cast<int>(_levelElements.size()) - 1)]->GetNode();
  const Rect rect = row.WorldRect();
  // The smallest y of the row is its lower edge, so the reached row itself stays undimmed.
  const float y = _containerHolderLevel->ToLocal(Vec3(rect.min, 0)).y;
  _boundaryLine->At(0, y).Sized(_scroll->Content().Size().x, _boundaryLine->Size().y);
}

// The overlay stays over the view, from the boundary line down.
void BattlePassLevelRewardController::UpdateLockedOverlay() {
  Node& parent = *_lockedOverlay->Parent();
  const Rect rect = parent.LocalRect();
  const float height = rect.Height();
  // This is the line's offset from the view's top edge, negative below it. With height 1000,
  // rect.min.y -500 and the line at 200, it is -300, so the overlay starts 300 down. A line above
  // the view dims everything; one below it leaves the overlay no height.
  const float y = parent.ToLocal(_boundaryLine->Position()).y - (height + rect.min.y);
  _lockedOverlay->Stretch(0, -std::clamp(y, -height, 0.0f), 0, 0);
}

void BattlePassLevelRewardController::EnableScroll() { _scroll->SetEnabled(true); }

Task<> BattlePassLevelRewardController::ScrollToTop(float seconds) {
  ScrollRectExtension::ScrollToTop(*_scroll, ScrollDirection::VERTICAL, seconds);
  co_await WaitUntil([this] { return !_scroll->IsMoving(); }, DestroyToken());
}

void BattlePassLevelRewardController::ReloadAllItem() {
  for (const Ref<BattlePassLevelElementUI>& row : _levelElements) row->ReloadRewards();
  _bonusBankUI->UpdateUI();
}

void BattlePassLevelRewardController::ReloadPremiumReward() {
  for (const Ref<BattlePassLevelElementUI>& row : _levelElements) row->ReloadPremiumReward();
}

void BattlePassLevelRewardController::HandleOnPurchasePremiumPass() {
  ReloadPremiumReward();
  _bonusBankUI->UpdateUI();
}

BattlePassLevelElementUI& BattlePassLevelRewardController::FirstLevelElementUI() const { return *_levelElements.at(0); }

bool BattlePassLevelRewardController::HandleOnClick(int level, bool isPremium, const Node& anchor) {
  bool claimed = false;
  // A claim comes first, even for a chest. Otherwise only a chest whose preview is not already
  // recorded as open gets one; a second tap on it, or a tap on another kind of reward, closes the
  // preview.
  if (Pass().GetRewardState(level, isPremium) == BattlePassRewardState::CAN_CLAIM) {
    Pass().ClaimReward(level, isPremium, anchor.Position());
    AudioUtils::PlaySound(SoundEffectName::ui_winstreak_crown_multiplier).Forget();
    HandleOnHidePreview();
    claimed = true;
  } else if (Pass().GetDisplayRewardItem(level, isPremium).ResourceType != ResourceType::chest_display ||
             _index == IndexPreviewReward{level, isPremium}) {
    HandleOnHidePreview();
  } else {
    HandleOnShowPreview(level, isPremium, anchor);
  }
  WorldMessenger::Pub<UpdateModalBattlePassMessage>();
  return claimed;
}

void BattlePassLevelRewardController::HandleOnShowPreview(int level, bool isPremium, const Node& anchor) {
  _previewRewardUI->GetNode().SetActive(true);
  _previewRewardUI->InitData(Pass().GetPreviewRewardItems(level, isPremium), anchor);
  RecordPreview({level, isPremium}).Forget();
}

// A frame later, when the tap that opened the bubble is over.
Task<> BattlePassLevelRewardController::RecordPreview(IndexPreviewReward index) {
  co_await NextFrame(DestroyToken());
  // The preview may have closed during that frame. Recording it anyway would leave a stale index,
  // and the next tap on that chest would close instead of open.
  if (_previewRewardUI->GetNode().IsActiveSelf()) _index = index;
}

void BattlePassLevelRewardController::HandleOnHidePreview() {
  _previewRewardUI->GetNode().SetActive(false);
  _index = IndexPreviewReward::None;
}

}  // namespace zv
