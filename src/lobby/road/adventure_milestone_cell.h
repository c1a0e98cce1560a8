#pragma once

#include <functional>

#include "lobby/road/adventure_road_cell.h"

namespace zv {

class AdventureCardPhoto;
class Image;
class Text;

/// A background on the road, as a framed picture that is grey until it is owned, with a chest hanging from its corner.
class AdventureMilestoneCell final : public AdventureRoadCell {
 public:
  void RefreshCellView() override;
  void SetChestAngle(float degrees);
  Node& Card() const { return *_card; }

  std::function<void(AdventureBackgroundType)> onUse;
  /// Gets the point for a preview's tail too.
  std::function<void(const AdventureNodeCsv&, const Node&)> onChest;
  /// Keeps the card grey although it is claimed, because its colour is about to be revealed in the lobby.
  bool lockHeld = false;

 private:
  void Build() override;
  void BuildChest();
  void OnDisable() override;

  Ref<Node> _card;
  Ref<AdventureCardPhoto> _cardPhoto;
  Ref<Image> _title;
  Ref<Text> _levelTxt;
  Ref<Node> _lockIcon;
  Ref<Node> _comingSoon;
  Ref<Node> _btnUse;
  Ref<Node> _newBadge;
  Ref<Node> _inUseBadge;
  Ref<Node> _chestSwing;
};

}  // namespace zv
