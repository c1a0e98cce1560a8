/*
 * Checks that process state has one owner at a time, and that renewing it ends the Owned values
 * and lets them start afresh.
 */
#include "engine/base/process_state.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/engine.h"
#include "support/process_state_per_test.h"

namespace zv {
namespace {

// A function-local static is made on first call, so the list is there for whichever Noted ends
// first.
std::vector<std::string>& Ended() {
  static std::vector<std::string> ended;
  return ended;
}

struct Noted {
  std::string name;
  ~Noted() { Ended().push_back(name); }
};

const Owned<int> s_count{3};
const Owned<Noted> s_first{[] { return Noted{"first"}; }};
const Owned<Noted> s_second{[] { return Noted{"second"}; }};

TEST(ProcessStateTest, ASecondOwnerWhileOneLivesIsRefused) {
  try {
    // An owner already lives when the test body starts, so this one must throw.
    const ProcessState second;
    FAIL() << "a second owner was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "the game's process state is already owned: end that owner before making another");
  }
}

TEST(ProcessStateTest, EndingItStartsEveryValueAfreshAndEndsTheNewestFirst) {
  s_count += 4;
  ++s_count;
  EXPECT_EQ(*s_count, 8);
  // Made in the other order than declared: the order of making is what counts.
  EXPECT_EQ(s_second->name, "second");
  EXPECT_EQ(s_first->name, "first");
  {
    // Moves the frame count and the shared generator on, so that the renewal has something to
    // reset.
    Engine engine(7);
    engine.Step(1);
    Random::Shared().Next();
  }
  Ended().clear();

  RenewProcessState();
  EXPECT_EQ(Ended(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(*s_count, 3);
  EXPECT_EQ(Time::Frame(), 0);
  EXPECT_FALSE(Engine::Exists());
  EXPECT_EQ(Random::Shared().Next(), Random(0).Next()) << "the shared generator starts from its first seed again";
}

}  // namespace
}  // namespace zv
