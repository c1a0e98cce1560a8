/*
 * Checks the player's profile from its rules to its pictures: names, owned avatars and frames,
 * badges, statistics and the editor. The service applies the rules and writes to the repository,
 * while the lobby and the modals show the result. Tests change state through the service or
 * through game messages and then read the repository or the screen. Config is shared and can be
 * edited in place, so a test can take lists away and see what remains.
 */
#include "campaign/level/campaign_messages.h"
#include "campaign/profile/avatar_frame_view.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "lobby/profile/avatar_unlock_config.h"
#include "lobby/profile/user_profile_data_repository.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_messages.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

constexpr int kPremiumFrame = 8;

UserProfileService& Profile() { return PlayerService::UserProfileService(); }
UserProfileDataRepository& Data() { return PlayerDataContext::UserProfileData(); }

class UserProfileTest : public LobbyTest {
 protected:
  void OpenEditor() { Drive("tap avatar/profile\n wait 1\n tap change_avatar\n wait 1"); }
};

TEST_F(UserProfileTest, OnlyAnAllowedOrUnchangedNameIsSaved) {
  EnterHome(12);
  const std::string original = Profile().GetPlayerName();
  // Code 133 refuses the form: too short, a sign or letter that is not allowed, blank, or 17
  // characters long. Code 134 refuses a banned word, even inside a longer name.
  const std::pair<const char*, int> refused[] = {
      {"ab", 133}, {"abc!", 133}, {"  ", 133}, {"Zoë", 133}, {"seventeen_letters", 133}, {"xxSHITxx", 134}};
  for (const auto& [name, code] : refused) EXPECT_EQ(Profile().CheckNameValid(name, 3, 1).LogicCode, code) << name;
  // A refused name must not save the avatar and frame that were passed with it.
  EXPECT_FALSE(Data().IsProfileCustomized());

  EXPECT_TRUE(Profile().CheckNameValid(original, 3, 1).IsSuccess());
  // Keeping the old name still counts as success, so the new avatar is stored.
  EXPECT_EQ(Profile().GetCurrentAvatarId(), 3);
  // Spaces at the ends are trimmed before the name is saved.
  EXPECT_TRUE(Profile().CheckNameValid(" Bob ", 2, 0).IsSuccess());
  EXPECT_EQ(Profile().GetPlayerName(), "Bob");
}

TEST_F(UserProfileTest, ABotsFrameAndARandomAvatarNeedNoList) {
  EnterHome(12);
  AvatarUnlockConfig& config = ConfigService::Get<AvatarUnlockConfig>();
  const int frames = static_cast<int>(config.defaultFrames.size());
  ASSERT_GT(frames, 0);
  // Numbers past the list wrap around: with 5 frames, 6 gives index 1; with a single frame, 2
  // gives index 0.
  EXPECT_EQ(Profile().GetBotFrameId(frames + 1), config.defaultFrames[1 % frames]);
  EXPECT_EQ(Profile().GetBotFrameId(-1), AvatarFrameContant::NO_FRAME_ID);

  // The lists are emptied in the live config. Wrapping by the size of an empty list would divide
  // by zero, so both calls need an answer of their own.
  config.defaultFrames.clear();
  config.avatarLevelUnlock = {};
  EXPECT_EQ(Profile().GetBotFrameId(3), AvatarFrameContant::NO_FRAME_ID);
  EXPECT_EQ(Profile().RandomAvatarId(), 0);
}

TEST_F(UserProfileTest, StatisticsFollowTheEndsOfLevels) {
  SetRemoteConfig("user_stat_config", R"({"enableStat": {"NumberFinishedBoatRace": false}})");
  EnterHome(12);
  using enum EndGameStatus;
  // The first and last wins took one attempt, so first tries are 2. The streak passes over the
  // level that was left with false and reaches 3, the loss resets it, and the final win makes it
  // 1.
  for (const EndGameStatusMessage& end : std::vector<EndGameStatusMessage>{
           {WIN, true, 1}, {WIN, true, 3}, {OUT_GAME, false, 1}, {WIN, true, 2}, {LOSE, true, 1}, {WIN, true, 1}}) {
    WorldMessenger::Pub(end);
  }
  Drive(R"(tap avatar/profile
           wait 1
           expect first_try/value 2
           expect best_streak/value 3
           expect streak/value 1)");
  EXPECT_FALSE(Shown("statistics/boat_race"));
}

TEST_F(UserProfileTest, TheEditorSavesOnDoneAndClearsTheBadgeEitherWay) {
  options.now = DateTime(2026, 1, 7, 10);  // Outside the Halloween season, whose free avatar is a badge of its own.
  EnterHome(12);
  EXPECT_FALSE(Shown("profile/badge"));
  Profile().GrantAvatar(16);
  // Granting the same avatar again must not add a second copy.
  Profile().GrantAvatar(16);
  EXPECT_EQ(std::ranges::count(Data().OwnedAvatars(), 16), 1);
  EXPECT_TRUE(Shown("profile/badge"));

  OpenEditor();
  // Closing without Done drops the choice, yet the badge goes, since the new avatar has been seen.
  Drive("tap avatars/item_16/select\n tap modal_user_profile/close\n gone modal_user_profile");
  EXPECT_EQ(Profile().GetCurrentAvatarId(), 0);
  EXPECT_FALSE(Shown("profile/badge"));

  // The name "ab" is too short, so Done leaves the editor open and the same visit can go on. With
  // "Bob", the name, the avatar and the frame are saved together.
  Drive(R"(tap change_avatar
           wait 1
           tap avatars/item_16/select
           tap frame_tab
           tap frames/item_2/select
           tap edit_name
           type ab
           tap done
           wait 1
           tap edit_name
           type Bob
           tap done
           gone modal_user_profile
           expect identity/name Bob)");
  EXPECT_EQ(Profile().GetCurrentAvatarId(), 16);
  EXPECT_EQ(Profile().GetCurrentFrameId(), 2);
}

TEST_F(UserProfileTest, AFrameKeepsTheSizeItWasDrawnAtAgainstTheView) {
  EnterHome(12);
  Node& view = Node::Create("view").Sized(152, 152);
  auto& frame = view.Add<AvatarFrameView>();
  frame.SetFrame(1, false);
  const Image& picture = *view.Find("picture")->Get<Image>();
  EXPECT_EQ(picture.GetNode().Size(), Vec2(152)) << "a frame of the usual size fills the view";

  // The sprite is drawn at half its size, 380 by 304 to 190 by 152. It keeps its proportions and
  // sticks out equally on both sides of the view.
  const Sprite wide{.size = {380, 304}};
  AvatarFrameView::ShowAtNativeSize(*view.Find("picture")->Get<Image>(), &wide);
  EXPECT_EQ(picture.GetNode().Size(), Vec2(190, 152));
  EXPECT_EQ(picture.GetNode().LocalRect().Center(), Vec2(0));
  frame.SetFrame(-1, false);
  EXPECT_FALSE(picture.IsEnabled()) << "no frame draws nothing, not a plain square";
  view.Destroy();
}

TEST_F(UserProfileTest, ANewSeasonTakesOnlyThePremiumFrames) {
  EnterHome(12);
  Profile().GrantFrame(4);
  Profile().GrantFrame(kPremiumFrame);
  // Wearing the premium frame makes the new season take away one that is in use.
  Profile().SetAvatarAndFrame(1, kPremiumFrame);
  WorldMessenger::Pub<BattlePassStartSeasonMessage>();
  EXPECT_EQ(Data().PlayerData().OwnedFrames, std::vector{4});
  // The badge for the lost frame goes too, or it would point to something no longer owned.
  EXPECT_EQ(Data().PlayerData().FrameNotificationIds, std::vector{4});
  // With the worn frame gone the player has none, which is -1, and does not switch to frame 4.
  EXPECT_EQ(Profile().GetCurrentFrameId(), -1);
}

TEST_F(UserProfileTest, EveryListedAvatarAndFrameCanBeDrawn) {
  EnterHome(12);
  const auto& config = ConfigService::Get<AvatarUnlockConfig>();
  // The grid lists only level and reward avatars: one that a player starts with must be among them, or once changed
  // it could never be picked again.
  EXPECT_TRUE(config.IsLevelAvatar(UserProfileCollection().AvatarId));
  for (const int id : config.defaultAvatars) EXPECT_TRUE(config.IsLevelAvatar(id)) << id << " could not be picked";
  EXPECT_FALSE(config.defaultFrames.empty()) << "rivals in races take their frames from these";
  for (const int id : config.avatarLevelUnlock.Values()) EXPECT_TRUE(Profile().GetAvatarSprite(id)) << id;
  // Reward entries are keyed by picture id, so the tag is not needed to look up the sprite.
  for (const auto& [id, tag] : config.rewardAvatars) EXPECT_TRUE(Profile().GetAvatarSprite(id)) << id;
  for (const int id : config.defaultFrames) EXPECT_TRUE(Profile().GetFrameSprite(id)) << id;
  for (const auto& [id, tag] : config.rewardFrames) {
    EXPECT_TRUE(Profile().GetFrameSprite(id)) << id;
    // A premium frame also needs its template; for other frames the first half is already true.
    EXPECT_TRUE(!config.IsPremiumFrame(id) || Profile().GetPremiumFrameTemplate(id)) << id;
  }
}

}  // namespace

}  // namespace zv
