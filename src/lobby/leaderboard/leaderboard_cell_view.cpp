/*
 * Lays out a leaderboard row once in Build and refills it for each player it comes to show. Both
 * public setters go through LoadData, which fills the level, rank and player; SetData also picks
 * the row's background by rank. As rows are reused, each fill has to set every part that can
 * differ between players.
 */
#include "lobby/leaderboard/leaderboard_cell_view.h"

#include "campaign/profile/avatar_frame_view.h"
#include "campaign/profile/premium_name_style.h"
#include "core/assets/asset_service.h"
#include "lobby/leaderboard/leaderboard_avatar_frame.h"
#include "lobby/leaderboard/leaderboard_service.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/basics.h"
#include "ui/kit/names.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr float kWidth = 1010;
constexpr float kFrameSize = 156;
constexpr int kMedalCount = 3;

// An unknown rank, 0, shows as the board's size with a plus. Rank 1000 shows as "1000", and 1001
// as "1000+".
std::string RankText(int rank) {
  if (rank <= 0) return fmt::format("{0}+", LeaderboardService::TOP_SIZE);
  if (rank > LeaderboardCellView::MAX_SHOWN_RANK) return fmt::format("{0}+", LeaderboardCellView::MAX_SHOWN_RANK);
  return std::to_string(rank);
}

}  // namespace

void LeaderboardCellView::Build() {
  _holderBg = kit::Picture(GetNode(), "row", "Leaderboard_Atlas/leaderboard_bg_player").Sized(kWidth, kHeight);
  Node& row = _holderBg->GetNode();
  // The plate's dark base takes up its lowest part.
  Node& face = row.AddChild("face").At(0, 5);
  // The medal and the rank label share a spot, as ShowRank shows one of them at a time.
  _holderTop = kit::Picture(face, "medal", nullptr).At(-412, -2).Sized(124, 143);
  _rankText = kit::Label(face, "rank", {}, kit::Outlined(58)).At(-412, 0).Sized(136, 90);

  // Derived from the frame's size, so that the picture keeps fitting inside the frame if
  // kFrameSize changes.
  constexpr float kAvatarSize = kFrameSize / AvatarFrameView::kSizeOverAvatar;
  _avatarImage = kit::Picture(face, "picture", nullptr).At(-258, 0).Sized(kAvatarSize, kAvatarSize);
  _frame = face.AddChild("frame").At(-258, 0).Sized(kFrameSize, kFrameSize).Add<LeaderboardAvatarFrame>();

  _nameText = kit::Label(face, "name", {}, kit::NameStyle(kit::Aligned(kit::Plain(52, kit::kInk), TextAlign::Left)))
                  .At(58, 0)
                  .Sized(436, 80);
  _premiumNameStyle = _nameText->GetNode().Add<PremiumNameStyle>();

  _holderLevel = kit::Picture(face, "level_holder", nullptr).At(388, -1).Sized(180, 120);
  Node& holder = _holderLevel->GetNode();
  kit::Label(holder, "caption", Localized("leaderboard_level"), kit::Plain(30, kit::kCream)).At(0, 33).Sized(150, 44);
  _levelText = kit::Label(holder, "level", {}, kit::kNumber).At(0, -14).Sized(156, 72);
}

void LeaderboardCellView::SetData(const LeaderboardData& row, bool isMe) {
  LoadData(row, isMe);
  _holderBg->SetSprite(AssetService::LoadLeaderboardBackgroundImage(row.Rank, isMe));
}

void LeaderboardCellView::LoadData(const LeaderboardData& row, bool isMe) {
  _holderLevel->SetSprite(AssetService::LoadLeaderboardHolderLevel(row.Rank, isMe));
  _levelText->SetText(std::to_string(row.UserLevel));
  ShowRank(row.Rank);
  ShowPlayer(row);
}

void LeaderboardCellView::ShowRank(int rank) {
  // Ranks 1 to 3 get a medal; 4 and the unknown 0 get text. The lower bound keeps 0 from asking
  // for a medal sprite.
  const bool hasMedal = rank >= 1 && rank <= kMedalCount;
  _holderTop->GetNode().SetActive(hasMedal);
  if (hasMedal) _holderTop->SetSprite(AssetService::LoadLeaderboardHolderRank(rank));
  _rankText->GetNode().SetActive(!hasMedal);
  _rankText->SetText(RankText(rank));
}

void LeaderboardCellView::ShowPlayer(const LeaderboardData& row) {
  const UserProfileService& profile = PlayerService::UserProfileService();
  const Sprite* avatar = profile.GetAvatarSprite(row.UserAvatar);
  // An avatar id without a sprite falls back to the default avatar.
  _avatarImage->SetSprite(avatar ? avatar : profile.GetAvatarSprite(DEFAULT_AVATAR_ID));
  _frame->SetFrame(row.UserFrame);
  kit::ShowName(*_nameText, row.UserName);
  // The name's premium look follows from the frame the player wears; the row has no flag of its
  // own for it.
  _premiumNameStyle->SetPremium(profile.IsPremiumFrame(row.UserFrame));
}

}  // namespace zv
