#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "events/race/views/race_look.h"

namespace zv {

class AvatarFrameView;
class BoatRaceBoatView;
class Image;
class PremiumNameStyle;
class Text;

struct RacerInfo {
  std::string RacerName;
  int AvatarId = 0;
  int FrameId = 0;
  bool IsPlayer = false;
  int FromProgress = 0;
  int ToProgress = 0;
  int LevelRequire = 0;
  int Rank = 0;
  int TopRank = 0;

  bool IsRewarded() const { return Rank >= 1 && Rank <= TopRank; }
};

/// One lane: who races in it, their vehicle, and a trophy while their place is a rewarded one.
class BoatRaceRacerView final : public Component {
 public:
  static constexpr Vec2 kSize{1080, 250};
  /// Gets the rank, and the point that a preview of its reward belongs at.
  using RankHandler = std::function<void(int, const Node&)>;

  explicit BoatRaceRacerView(RaceLook look) : _look(look) {}

  void Initialize(int index, RacerInfo racerInfo, RankHandler onRankClicked);
  /// `onFinished` gets the row and the rank of a racer at the finish.
  Routine PlayProgressAsync(std::function<void(int, int)> onFinished);

 private:
  void Build() override;
  void BuildIdentity();
  void BuildTrophy();
  void ShowRank();

  RaceLook _look;
  RacerInfo _racerInfo;
  int _index = 0;
  RankHandler _onRankClicked;
  Ref<Text> _name;
  Ref<PremiumNameStyle> _nameStyle;
  Ref<Image> _avatar;
  Ref<AvatarFrameView> _avatarFrame;
  Ref<Node> _playerFrame;
  Ref<Node> _playerArrow;
  Ref<BoatRaceBoatView> _boatView;
  Ref<Node> _rank;
  Ref<Image> _rankIcon;
};

}  // namespace zv
