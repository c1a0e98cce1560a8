/*
 * Checks the life of nodes and components, and the geometry of their transforms and rectangles. A
 * probe component writes every hook it receives into a trace and can react to it by destroying,
 * moving or throwing, so a test can disturb the engine in the middle of a hook. The trace then
 * tells what ran and in what order.
 */
#include "engine/scene/node.h"

#include "support/engine_test.h"

namespace zv {
namespace {

using NodeTest = EngineTest;
using Trace = std::vector<std::string>;

// Holds a plain pointer to the trace, which must outlive the component, as hooks still arrive when
// the node or the engine goes away.
class Probe final : public Component {
 public:
  explicit Probe(Trace* trace) : _trace(trace) {}
  std::function<void(std::string_view)> react = [](std::string_view) {};

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnAppQuit() override { Note("quit"); }
  // Writes first and reacts last, because the reaction may throw or destroy the node; nothing of
  // the probe is used after it.
  void Note(const std::string& hook) {
    _trace->push_back(GetNode().Name() + " " + hook);
    react(hook);
  }

  Trace* _trace;
};

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST(EngineLifeTest, HooksRunInOrderFromSceneLoadToExit) {
  Trace trace;
  {
    Engine engine;
    engine.LoadScene("scene", [&](Node& scene) {
      scene.AddChild("a").Add<Probe>(&trace);
      scene.AddChild("b").Add<Probe>(&trace);
      scene.AddChild("never active").SetActive(false).Add<Probe>(&trace);
      // Both probes are already added to active nodes, yet no hook has run: they wait until the
      // scene is built.
      EXPECT_TRUE(trace.empty());
    });
    engine.Step(0.1f);
  }
  // Create and enable run as a pair for each node, while the later hooks finish for both nodes
  // before the next one begins. The node that was never active leaves no entry, not even at the
  // end.
  EXPECT_EQ(trace, (Trace{"a create", "a enable", "b create",  "b enable",  "a start",   "b start",  "a update",
                          "b update", "a late",   "b late",    "a blur",    "b blur",    "a pause",  "b pause",
                          "a quit",   "b quit",   "a disable", "b disable", "a destroy", "b destroy"}));
}

TEST_F(NodeTest, AnyHookMayDestroyAnAncestor) {
  for (const std::string_view hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
    SCOPED_TRACE(hook);
    const int before = Node::LiveCount();
    Trace trace;
    // Inactive, so that the create hook waits until the reaction has been set.
    const Ref<Node> parent = Node::Create("parent").SetActive(false);
    const Ref<Node> child = parent->AddChild("child");
    child->Add<Probe>(&trace).react = [&](std::string_view running) {
      if (running == hook) parent->Destroy();
    };
    parent->AddChild("sibling").Add<Probe>(&trace);
    parent->SetActive(true);
    Step();
    // For the first four hooks the child is already gone. For "disable" and "destroy" this is what
    // sets them off, and the parent is then destroyed from inside its child's end.
    if (child) child->Destroy();
    Step();

    EXPECT_FALSE(parent);
    EXPECT_EQ(Node::LiveCount(), before);
    for (const std::string name : {"child", "sibling"}) {
      // The sibling may never have been woken, so the counts may both be 0; what matters is that
      // they match.
      EXPECT_EQ(std::ranges::count(trace, name + " create"), std::ranges::count(trace, name + " destroy"));
      EXPECT_EQ(std::ranges::count(trace, name + " enable"), std::ranges::count(trace, name + " disable"));
    }
  }
}

TEST_F(NodeTest, ANodeMovedIntoADyingOneGetsItsDestroyHook) {
  Trace trace;
  const Ref<Node> item = Node::Create("item");
  item->Add<Probe>(&trace);
  Node& pool = Node::Create("pool");
  pool.Add<Probe>(&trace).react = [&](std::string_view hook) {
    // The pool is already being destroyed when the item arrives, so the item must be taken along
    // rather than left behind.
    if (hook == "destroy") item->SetParent(pool);
  };
  pool.Destroy();
  EXPECT_FALSE(item);
  EXPECT_EQ(trace.back(), "item destroy");
}

TEST_F(NodeTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  Trace trace;
  Node& node = Node::Create("n");
  node.Add<Probe>(&trace).react = [](std::string_view hook) {
    if (hook == "update") throw std::runtime_error("boom");
  };
  Step();
  EXPECT_EQ(log.TakeUncaught(), Trace{"boom"});
  EXPECT_EQ(trace.back(), "n late");
  // The trace is a local, so the node has to write its last hooks before the test ends.
  node.Destroy();
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseUnderAMirroredParent) {
  Node& from = Node::Create("from").SetLocalPosition(Vec3(1, 2, 3)).SetLocalRotation(30).SetLocalScale(2);
  Node& to = Node::Create("to").SetLocalPosition(Vec3(-4, 0, 1)).SetLocalRotation(90).SetLocalScale({-0.5f, 0.5f, 1});
  Node& node = from.AddChild("node").SetLocalPosition(Vec3(1, 0, -0.5f)).SetLocalRotation(15);
  const Vec3 corner = node.ToWorld({1, 2, 1});
  // The offset (1, 0, -0.5) is doubled to (2, 0, -1) and turned by 30 degrees to (1.73, 1, -1),
  // then added to (1, 2, 3).
  ExpectNear(node.Position(), {1 + std::sqrt(3.0f), 3, 2});

  node.SetParent(to, true);
  ExpectNear(node.ToWorld({1, 2, 1}), corner);
  ExpectNear(node.ToLocal(corner), {1, 2, 1});
  EXPECT_FLOAT_EQ(node.Rotation(), 45);
  // The node is now a child of that parent, so this would close a ring.
  EXPECT_THROW(to.SetParent(node), std::invalid_argument);
}

TEST_F(NodeTest, AnchoredRectanglesFollowTheirParent) {
  Node& parent = Node::Create("parent").Sized(200, 100);
  Node& filling = parent.AddChild("filling").Stretch(10, 20, 30, 40);
  Node& corner = filling.AddChild("corner").Anchor(anchor::kTopRight).SetPivot(anchor::kTopRight).At(-5, 0).Sized(8, 6);
  // The insets are left, top, right, bottom: from -100, 50, 100 and -50 they give -90, 30, 70 and
  // -10.
  EXPECT_EQ(filling.WorldRect(), (Rect{{-90, -10}, {70, 30}}));

  parent.Sized(400, 200);
  // The larger parent moves the filling's top right to (170, 80). The corner's pivot sits 5 left
  // of it, at (165, 80), and its 8 by 6 extend left and down from there.
  EXPECT_EQ(corner.WorldRect(), (Rect{{157, 74}, {165, 80}}));
  EXPECT_EQ(corner.Clone(filling).WorldRect(), corner.WorldRect());
}

}  // namespace
}  // namespace zv
