/*
 * Checks the order in which queued popup actions run and how the end mark divides event popups
 * from the rest. Actions append their letter, so the string records what ran.
 */
#include "lobby/home/lobby_popup_queue.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

class LobbyPopupQueueTest : public testing::Test {
 protected:
  void Enqueue(char popup) {
    queue.EnqueueOpenAction([this, popup] { shown += popup; });
  }

  LobbyPopupQueue queue;
  std::string shown;
};

TEST_F(LobbyPopupQueueTest, RunsOneActionAtATimeAndStepsOverTheMark) {
  Enqueue('a');
  queue.EnqueueEndOfEventPopups();
  Enqueue('b');
  Enqueue('c');
  // The second call passes the mark and still runs b; the fourth finds the queue empty.
  for (const char* expected : {"a", "ab", "abc", "abc"}) {
    queue.ExecuteOpenActions();
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(LobbyPopupQueueTest, SkipsUpToTheMarkAndOnlyContinuesBeyondIt) {
  Enqueue('a');
  Enqueue('b');
  queue.EnqueueEndOfEventPopups();
  Enqueue('c');
  Enqueue('d');
  queue.SkipEventPopups();
  // Skipping drops a and b unrun, then starts c.
  EXPECT_EQ(shown, "c");
  queue.SkipEventPopups();
  EXPECT_EQ(shown, "cd");
}

}  // namespace
}  // namespace zv
