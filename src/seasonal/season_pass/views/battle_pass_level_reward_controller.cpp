#include "seasonal/season_pass/views/battle_pass_level_reward_controller.h"

#include "core/assets/asset_service.h"
#include "core/helpers/game_extension.h"
#include "core/helpers/scroll_rect_extension.h"
#include "core/messenger/world_messenger.h"
#include "engine/task/wait.h"
#include "engine/ui/pointer_listener.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "seasonal/season_pass/views/battle_pass_reward_ui.h"
#include "seasonal/season_pass/views/bonus_bank_ui.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"
#include "ui/rewards/preview_item_reward_ui.h"

namespace zv {
namespace {

constexpr float kListWidth = 1080;
constexpr float kTopMargin = 30;
constexpr float kRowHeight = 296;
constexpr float kCellX = 290;
constexpr float kBankMargin = 90;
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
  _scroll->OnValueChanged.Connect(this, [this](float) { HandleOnHidePreview(); });
  _previewRewardUI = node.AddChild("preview").SetActive(false).Add<PreviewItemRewardUI>();
  _previewRewardUI->maxWidth = kPreviewWidth;
}

void BattlePassLevelRewardController::Initialize() {
  const int levelCount = Pass().MaxLevel() + 1;
  const int reached = std::min(Pass().Level(), Pass().MaxLevel());
  const float length = RowTop(levelCount) + BonusBankUI::kHeight + 2 * kBankMargin;
  _scroll->SetContentLength(length);

  AddTracks(length);
  for (int level = 0; level < levelCount; ++level) AddRow(level);
  AddLockedOverlay(reached, length);
  AddProgressBar(reached);
  for (int level = 0; level < levelCount; ++level) AddLevelMarker(level, level <= reached);
  _bonusBankUI = _scroll->Content()
                     .AddChild("bonus_bank")
                     .Anchor(anchor::kBottom)
                     .At(0, kBankMargin + BonusBankUI::kHeight / 2)
                     .Add<BonusBankUI>();

  ReloadAllItem();
  GameExtension::ScrollSetUp(*_scroll,
                             Pass().IsShowTutorial() ? Pass().VerticalNormalizedPosition() : kTutorialPosition);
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

void BattlePassLevelRewardController::AddRow(int level) {
  Node& row = _scroll->Content().AddChild(fmt::format("level_{}", level)).Anchor(anchor::kTop).At(0, -RowCentre(level));
  for (const bool isPremium : {false, true}) {
    auto& cell = row.AddChild(isPremium ? "premium" : "free")
                     .At(isPremium ? kCellX : -kCellX, 6)
                     .Add<BattlePassRewardUI>(level, isPremium);
    cell.LoadValue(Pass().GetDisplayRewardItem(level, isPremium));
    cell.OnClickClaim.Connect(this, [this, &cell] { HandleOnClick(cell); });
    _cells.emplace_back(cell);
  }
}

void BattlePassLevelRewardController::AddLockedOverlay(int level, float length) {
  Node& content = _scroll->Content();
  const float boundary = RowTop(level + 1);
  Node& overlay = content.AddChild("locked_overlay").Anchor(anchor::kTop).SetPivot(anchor::kTop).At(0, -boundary);
  overlay.Sized(kListWidth, length - boundary + kOverscroll).Add<Image>(kit::kNight.WithAlpha(kLockedAlpha));
  kit::Picture(content, "boundary", "BattlePass_Atlas/boundary").Anchor(anchor::kTop).At(0, -boundary);
}

void BattlePassLevelRewardController::AddProgressBar(int level) {
  // Its round upper end stays out of sight.
  const float length = kOverscroll + RowCentre(Pass().MaxLevel());
  const auto bar = kit::ProgressBar(_scroll->Content(), "level_bar", kit::Tone::Yellow).Sized(length, 56);
  bar.Anchor(anchor::kTop).At(0, kOverscroll - length / 2).GetNode().SetLocalRotation(-90);
  bar->SetValue((kOverscroll + RowCentre(level)) / length);
}

void BattlePassLevelRewardController::AddLevelMarker(int level, bool reached) {
  const auto marker = kit::Picture(_scroll->Content(), fmt::format("marker_{}", level),
                                   AssetService::LoadBattlePassHolderLevel(reached));
  marker.Anchor(anchor::kTop).At(0, -RowCentre(level));
  if (!reached) kit::Label(marker.GetNode(), "number", std::to_string(level), kit::kNumber).Stretch(16, 10, 16, 20);
}

void BattlePassLevelRewardController::EnableScroll() { _scroll->SetEnabled(true); }

Task<> BattlePassLevelRewardController::ScrollToTop(float seconds) {
  ScrollRectExtension::ScrollToTop(*_scroll, ScrollDirection::VERTICAL, seconds);
  co_await WaitUntil([this] { return !_scroll->IsMoving(); }, DestroyToken());
}

void BattlePassLevelRewardController::ReloadAllItem() {
  for (const auto& cell : _cells) cell->SetStateReward(Pass().GetRewardState(cell->Level(), cell->IsPremium()));
  _bonusBankUI->UpdateUI();
}

void BattlePassLevelRewardController::HandleOnClick(BattlePassRewardUI& cell) {
  const int level = cell.Level();
  const bool isPremium = cell.IsPremium();
  const bool wasPreviewed = _previewed.Get() == &cell;
  HandleOnHidePreview();
  if (Pass().GetRewardState(level, isPremium) == BattlePassRewardState::CAN_CLAIM) {
    Pass().ClaimReward(level, isPremium, cell.PreviewPoint().Position());
    AudioUtils::PlaySound(SoundEffectName::ui_winstreak_crown_multiplier).Forget();
    cell.SetStateReward(Pass().GetRewardState(level, isPremium));
  } else if (!wasPreviewed &&
             Pass().GetDisplayRewardItem(level, isPremium).ResourceType == ResourceType::chest_display) {
    HandleOnShowPreview(cell);
  }
  WorldMessenger::Pub<UpdateModalBattlePassMessage>();
}

void BattlePassLevelRewardController::HandleOnShowPreview(BattlePassRewardUI& cell) {
  _previewRewardUI->GetNode().SetActive(true);
  _previewRewardUI->InitData(Pass().GetPreviewRewardItems(cell.Level(), cell.IsPremium()), cell.PreviewPoint());
  _previewed = cell;
}

void BattlePassLevelRewardController::HandleOnHidePreview() {
  _previewRewardUI->GetNode().SetActive(false);
  _previewed = nullptr;
}

}  // namespace zv
