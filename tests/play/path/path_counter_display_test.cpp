/*
 * Checks the counter that shows how full the path is and that offers more capacity for sale. Each
 * test sets the remote config first and then plays a level for 8 cars, so that the counter is
 * built with the unlock level under test. Offers are collected from the messenger, while touches
 * are passed straight to the counter together with the context they happen in.
 */
#include "play/path/path_counter_display.h"

#include <fmt/format.h>

#include "campaign/boosters/booster_messages.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/text.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "support/board_test.h"

namespace zv {
namespace {

class PathCounterTest : public BoardTest, public Tracked {
 protected:
  void PlayUnlockingAt(int unlockLevel) {
    // Must come before Play. The doubled braces are fmt's escape for single ones; the lone pair
    // takes the unlock level.
    SetRemoteConfig(
        "path_counter_remote_config",
        fmt::format(R"({{"unlockLevel": {}, "buyQuantity": 2, "price": 300, "bounceOnWarning": true}})", unlockLevel));
    Play(Farm({Pen("RRRRBBBB"), Pen("BBBBRRRR")}, 8));
    WorldMessenger::Sub<TryUseBoosterMessage>(this,
                                              [this](const TryUseBoosterMessage& offer) { offers.push_back(offer); });
  }
  static ZizoVazaPathCounterDisplay& Counter() { return *Board().PathCounter(); }
  static const Text& Label() { return *Counter().GetNode().GetInChildren<Text>(); }
  static float SignScale() { return Counter().GetNode().Find("sign")->LocalScale().x; }

  std::vector<TryUseBoosterMessage> offers;
};

TEST_F(PathCounterTest, ALockedCounterOnlyCountsAndWarns) {
  PlayUnlockingAt(0);
  ASSERT_EQ(MFirebaseRemoteConfig::GetPathCounterRemoteConfig().unlockLevel, 0) << "0 is a setting: never for sale";
  EXPECT_FALSE(Counter().GetNode().Find("plus")->IsActiveSelf());
  const Color calm = Label().Style().color;
  EXPECT_EQ(Label().GetText(), "0/8");
  Move(0);
  // Box 1 is full, so the four cars stay on the path. Four of 8 is enough for the warning colour,
  // while four of 10, further down, is not.
  EXPECT_EQ(Label().GetText(), "4/8");
  EXPECT_NE(Label().Style().color, calm);
  // The config allows a bounce on warning, but a counter that is still locked changes its colour
  // and keeps its size.
  EXPECT_EQ(SignScale(), 1);

  // While frozen, the label keeps its old text although the capacity has changed; the first step
  // after the release catches up.
  Counter().FreezeUpdate = true;
  Path().AddCapacity(2);
  Step(2);
  EXPECT_EQ(Label().GetText(), "4/8");
  Counter().FreezeUpdate = false;
  Step();
  EXPECT_EQ(Label().GetText(), "4/10");
  EXPECT_EQ(Label().Style().color, calm);

  Counter().OnTouchDown({}, TouchContext::Normal);
  EXPECT_TRUE(offers.empty());
}

TEST_F(PathCounterTest, AnUnlockedCounterBouncesAndOffersCapacity) {
  // The unlock level equals the level being played, so the counter is already open on that level
  // itself.
  PlayUnlockingAt(kQuietLevel);
  Counter().SetWarningColor(true);
  RunFor(0.3f);
  EXPECT_GT(SignScale(), 1);
  Counter().SetWarningColor(false);
  RunFor(0.3f);
  EXPECT_EQ(SignScale(), 1);

  EXPECT_TRUE(Counter().GetNode().Find("plus")->IsActiveSelf());
  // During a shuffle a touch is meant for a box, so it must not open an offer.
  Counter().OnTouchDown({}, TouchContext::BoosterShuffle);
  EXPECT_TRUE(offers.empty());
  Counter().OnTouchDown({}, TouchContext::Normal);
  ASSERT_EQ(offers.size(), 1);
  EXPECT_EQ(offers[0].BoosterType, BoosterType::EXTRA_CAPACITY);
  EXPECT_EQ(offers[0].BuyQuantity, 2);
  EXPECT_EQ(offers[0].BuyPrice, 300);
  EXPECT_TRUE(offers[0].FromPathCounter);
}

}  // namespace
}  // namespace zv
