/*
 * Plays clips on a small two-bone rig and checks where its hand ends up and which events and
 * callbacks arrive in what order. The fixture writes raised events and finished callbacks into one
 * shared list, so their order relative to each other can be tested too. Further tests feed broken
 * JSON to the parser and load the rigs that come with the program.
 */
#include "engine/rig/rig.h"

#include <gmock/gmock.h>

#include "engine/assets/content_path.h"
#include "engine/serial/serial_error.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The hand comes before its parent on purpose, since bones may be listed in any order. At rest it
// is at (20, 10), which 10 pixels a unit make (2, 1).
constexpr std::string_view kArm = R"({
  "ppu": 10,
  "bones": [{"name": "hand", "parent": "arm", "x": 20}, {"name": "arm", "y": 10}],
  "clips": {
    "lift": {"duration": 1, "tracks": {"arm": {"rotation": [[0, 0], [0.5, 90]], "scaleX": [[0.5, 1], [1, 2]]}},
             "events": [[0, "go"], [0.5, "up"]]},
    "idle": {"duration": 0.5}
  }
})";

class RigTest : public EngineTest {
 protected:
  RigTest() {
    rig.OnEvent.Connect([this](std::string_view name) { notes.emplace_back(name); });
  }
  Action Note(const std::string& text) {
    return [this, text] { notes.push_back(text); };
  }
  // Takes the hand's world position back into the rig's own space, so the node's place in the
  // world does not matter. The bone must exist.
  static float HandDistanceFrom(const Rig& rig, Vec2 local) {
    return glm::distance(Vec2(rig.GetNode().ToLocal(rig.BoneToWorld("hand")->origin)), local);
  }

  Rig& rig = Node::Create("rig").Add<Rig>(std::make_shared<RigData>(RigData::Parse(kArm)));
  std::vector<std::string> notes;
};

TEST_F(RigTest, PosesChildrenThroughTheirParentsAndHoldsTheLastPose) {
  EXPECT_LT(HandDistanceFrom(rig, {2, 1}), 1e-3f);
  rig.Play("lift");
  RunFor(0.5f);
  // After half a second the arm is turned by 90 degrees, which swings the hand's 20 pixels
  // upwards: 10 + 20 = 30, or 3 units. At the end scaleX has doubled them, 10 + 40 = 50, and the
  // pose stays there.
  EXPECT_LT(HandDistanceFrom(rig, {0, 3}), 1e-3f);
  RunFor(2);
  EXPECT_LT(HandDistanceFrom(rig, {0, 5}), 1e-3f);
  EXPECT_FALSE(rig.IsPlaying());
}

TEST_F(RigTest, UnderACanvasItHasTheSizeItWasDrawnAt) {
  Node& canvas = Node::Create("canvas");
  canvas.Add<Canvas>();
  EXPECT_LT(HandDistanceFrom(canvas.AddChild("rig").Add<Rig>(rig.Data()), {20, 10}), 1e-2f);
}

TEST_F(RigTest, ALoopRaisesItsEventsInEveryCycleAndGivesWayToTheQueue) {
  rig.Play("lift", true, Note("lifted"));
  RunFor(1.25f);
  // The loop is 0.25 into its second cycle. It finishes that cycle, raising "up" once more, before
  // the queued clip starts; its own callback is noted after the first cycle only.
  rig.Queue("idle", false, Note("idled"));
  EXPECT_EQ(rig.CurrentClip(), "lift");
  RunFor(2);
  EXPECT_THAT(notes, ElementsAre("go", "up", "lifted", "go", "up", "idled"));
}

TEST_F(RigTest, AReplacedOrFrozenClipDoesNotComplete) {
  // The clip is replaced from within its own event at time 0, which also drops what was queued
  // behind it. Neither "lifted" nor "queued" may appear.
  rig.OnEvent.Connect([this](std::string_view) { rig.Play("idle", false, Note("idled")); });
  rig.Play("lift", false, Note("lifted"));
  rig.Queue("lift", false, Note("queued"));
  Step();
  rig.SetTimeScale(0);
  RunFor(2);
  EXPECT_THAT(notes, ElementsAre("go"));
  rig.SetTimeScale(1);
  RunFor(2);
  EXPECT_THAT(notes, ElementsAre("go", "idled"));
}

TEST_F(RigTest, ACallbackMayDropTheDataOrDestroyTheRig) {
  const Ref<Rig> other = Node::Create("other").Add<Rig>(std::make_shared<RigData>(RigData::Parse(kArm)));
  // The rig holds the data that the test made and kept no hold on, so this lets go of it while its
  // event is still being raised.
  other->OnEvent.Connect([other](std::string_view) { other->SetData(std::shared_ptr<RigData>()); });
  other->Play("lift", true);
  // After this runs, the fixture's rig refers to a destroyed component, so the checks below leave
  // it alone.
  rig.Play("idle", true, [this] { rig.GetNode().Destroy(); });
  rig.Queue("lift");
  RunFor(2);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(other->CurrentClip(), "");
}

TEST(RigDataTest, MalformedRigsAreRefusedWithTheReason) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "no bone 'b'"},
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "ring"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "a name of its own"},
      {R"({"bones": [], "defaultSkin": "pig"})", "no skin 'pig'"},
      {R"({"bones": [], "clips": {"run": {}}})", "clips.run: a clip needs a duration"},
      {R"({"bones": [{"name": "a"}], "clips": {"run": {"duration": 1, "tracks": {"a": {"x": [[1, 0], [0, 0]]}}}}})",
       "clips.run.tracks.a.x: keys must be in order"},
      {R"({"bones": [{"name": "a"}], "clips": {"run": {"duration": 1, "tracks": {"a": {"x": [[0, 0, "Wobbly"]]}}}}})",
       "Wobbly"},
  };
  for (const auto& [json, reason] : cases) {
    EXPECT_THAT([&] { RigData::Parse(json); }, ThrowsMessage<SerialError>(HasSubstr(reason)));
  }
}

TEST_F(RigTest, EveryShippedRigLoadsAndFindsEverySpriteOfEverySkin) {
  Log::OnLine().Connect(&rig, [this](const LogLine& line) { notes.push_back(line.text); });
  for (const auto& file : std::filesystem::directory_iterator(ContentPath("rigs"))) {
    SCOPED_TRACE(file.path().string());
    const auto data = RigData::LoadAsset(file.path().stem().string());
    ASSERT_TRUE(data);
    // One sprite that is not null is enough here; whatever gets logged while loading fails the
    // check after the loop.
    for (const RigData::Skin& skin : data->skins) EXPECT_THAT(skin.sprites, testing::Contains(testing::NotNull()));
  }
  EXPECT_THAT(notes, testing::IsEmpty());
}

}  // namespace
}  // namespace zv
