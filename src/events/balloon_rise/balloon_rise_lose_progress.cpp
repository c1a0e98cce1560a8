/*
 * Shows the two milestones around the player as number plates at the ends of a bar, with an arrow
 * for the fall between them. Build lays out the fixed parts, and OnEnable writes the numbers, so
 * they are read afresh each time it is enabled.
 */
#include "events/balloon_rise/balloon_rise_lose_progress.h"

#include "events/balloon_rise/balloon_rise_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kBarHeight = 280;

Text& AddNode(Node& parent, std::string name, float y, kit::Tone tone) {
  Node& plate = kit::Picture(parent, std::move(name), kit::Toned("round", tone)).At(0, y).Sized(124, 130).GetNode();
  return kit::Label(plate, "number", {}, kit::kNumber).Stretch(16, 14, 16, 26);
}

}  // namespace

void BalloonRiseLoseProgress::Build() {
  Node& node = GetNode();
  node.AddChild("bar").Sized(64, kBarHeight).Add<Image>(Art("BalloonRise/bar_track"), ImageMode::Tiled);
  // Covers the lower half whatever the streak is: 140 high and centred at -70, it reaches from the
  // lower plate at -140 to the middle.
  node.AddChild("fill")
      .At(0, -kBarHeight / 4)
      .Sized(64, kBarHeight / 2)
      .Add<Image>(Art("BalloonRise/bar_fill"), ImageMode::Tiled);
  kit::Picture(node, "fall", "BalloonRise/fall_arrow").At(125, -60);
  _upperMilestone = AddNode(node, "upper", kBarHeight / 2, kit::Tone::Blue);
  _lowerMilestone = AddNode(node, "lower", -kBarHeight / 2, kit::Tone::Yellow);
}

void BalloonRiseLoseProgress::OnEnable() {
  const BalloonRiseService& event = PlayerService::BalloonRiseService();
  _lowerMilestone->SetText(std::to_string(event.GetMilestoneNodeValue(event.MilestoneReached())));
  _upperMilestone->SetText(std::to_string(event.GetMilestoneNodeValue(event.MilestoneReached() + 1)));
}

}  // namespace zv
