/*
 * Builds the banner in one pass, without suspending: a dimmed screen, a tilted band edged with two
 * scrolling tapes, a rig, a title and a bonus line. The children of the band tilt and open with
 * it.
 */
#include "campaign/screen/activity_warning_level_difficulty.h"

#include "campaign/level/campaign_service.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kBandHeight = 420;
constexpr float kTapeHeight = 64;
/// Wider than any screen, also when tilted.
constexpr float kBandWidth = 3200;
constexpr float kBandTilt = 4;

void AddTape(Node& band, Vec2 edge, float tilesPerSecond) {
  Image& tape = band.AddChild("tape")
                    .Anchor(edge)
                    .Sized(kBandWidth, kTapeHeight)
                    .Add<Image>(Art("Campaign/tape"), ImageMode::Tiled);
  tween::Value(tape, 0.0f, tilesPerSecond, 1, [&tape](float offset) { tape.SetTileOffset({offset, 0}); })
      .Eased(Ease::Linear)
      .Loops(Tween::kForever);
}

}  // namespace

Task<> ActivityWarningLevelDifficulty::Initialize(DifficultyType args) {
  const auto difficulty = args;
  const bool isHard = difficulty == DifficultyType::hard;
  // Any other difficulty returns before a child is added, so the view stays empty.
  if (!isHard && difficulty != DifficultyType::extreme) return {};

  Node& root = GetNode();
  root.AddChild("dim").Stretch().Add<Image>(kit::kNight.WithAlpha(0.7f));
  Node& band = root.AddChild("band").At(0, -60).Sized(kBandWidth, kBandHeight).SetLocalRotation(kBandTilt);
  band.Add<Image>(isHard ? kit::kBerryDark : kit::kPlumDark);
  AddTape(band, anchor::kTop, 2);
  AddTape(band, anchor::kBottom, -2);
  tween::ScaleY(band, 1, 0.25f).From(0.0f).Eased(Ease::OutBack);

  root.AddChild("bull").At(0, 340).Add<Rig>("difficulty_warning", NameOf(difficulty)).Play("animation");
  const auto title = kit::Label(band, "title", Localized(isHard ? "warning_hard" : "warning_extreme"), kit::kHero);
  // The title lands at 0.5 s (0.1 of delay and 0.4 of travel), when the band has been open since
  // 0.25 s.
  tween::AnchoredMoveX(title.At(0, 20).Sized(980, 170).GetNode(), 0, 0.4f).From(1400).Eased(Ease::OutBack).Delay(0.1f);
  const int multiplier = PlayerService::CampaignService().GetWinRewardMultiplier(difficulty, ResourceType::money);
  kit::Label(band, "bonus", Localized("warning_bonus", multiplier), kit::kButton).At(0, -110).SetActive(multiplier > 1);
  return {};
}

}  // namespace zv
