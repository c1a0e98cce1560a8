/*
 * Checks which event buttons a group leaves active: the unlocked ones and a single locked one as a
 * teaser. Each case adds its events to a row, applies the group, and compares both the active
 * nodes and the setup callbacks that ran.
 */
#include "lobby/home/lobby_event_button_group.h"

#include "engine/scene/node.h"
#include "events/framework/event_unlock.h"
#include "support/engine_test.h"

namespace zv {
namespace {

struct Event final : IEventUnlock {
  Event(char name, int level, bool unlocked, bool wanted = true)
      : name(name), level(level), unlocked(unlocked), wanted(wanted) {}
  int LevelUnlock() const override { return level; }
  bool IsUnlock() const override { return unlocked; }

  char name;
  int level;
  bool unlocked;
  bool wanted;
};

using LobbyEventButtonGroupTest = EngineTest;

TEST_F(LobbyEventButtonGroupTest, ShowsTheUnlockedAndOneTeaser) {
  // With a at level 30 and b at 20 both locked, the lower level wins, so b teases beside the
  // unlocked c. On a tie the first added wins. A level of -1 hides an event even if it is
  // unlocked, and so does being unwanted.
  const std::pair<std::vector<Event>, std::string> cases[] = {
      {{{'a', 30, false}, {'b', 20, false}, {'c', 10, true}}, "bc"},
      {{{'a', 20, false}, {'b', 20, false}}, "a"},
      {{{'a', -1, true}, {'b', -1, false}, {'c', 40, false}}, "c"},
      {{{'a', 5, true, false}, {'b', 10, false, false}, {'c', 40, false}}, "c"}};
  for (const auto& [events, expected] : cases) {
    Node& row = Node::Create("row");
    LobbyEventButtonGroup group;
    std::string setUp;
    for (const Event& event : events)
      group.Add(event, row.AddChild({event.name}), event.wanted, [&] { setUp += event.name; });
    group.Apply();

    std::string active;
    for (const Node* button : row.Children()) active += button->IsActiveSelf() ? button->Name() : "";
    EXPECT_EQ(active, expected);
    EXPECT_EQ(setUp, expected);
  }
}

}  // namespace
}  // namespace zv
