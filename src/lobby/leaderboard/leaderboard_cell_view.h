#pragma once

#include "engine/scene/component.h"

namespace zv {

class Image;
class LeaderboardAvatarFrame;
class PremiumNameStyle;
class Text;
struct LeaderboardData;

/// One row of the leaderboard: rank, avatar, name and level.
class LeaderboardCellView final : public Component {
 public:
  static constexpr int MAX_SHOWN_RANK = 1000;
  static constexpr int DEFAULT_AVATAR_ID = 0;
  static constexpr float kHeight = 180;

  void SetData(const LeaderboardData& row, bool isMe);
  /// The pinned row keeps its own background.
  void SetDataCurrentPlayer(const LeaderboardData& row) { LoadData(row, true); }

 private:
  void Build() override;
  void LoadData(const LeaderboardData& row, bool isMe);
  void ShowRank(int rank);
  void ShowPlayer(const LeaderboardData& row);

  Ref<Image> _holderBg;
  Ref<Image> _holderLevel;
  Ref<Image> _holderTop;
  Ref<Text> _rankText;
  Ref<Text> _nameText;
  Ref<PremiumNameStyle> _premiumNameStyle;
  Ref<Text> _levelText;
  Ref<Image> _avatarImage;
  Ref<LeaderboardAvatarFrame> _frame;
};

}  // namespace zv
