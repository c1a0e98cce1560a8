/*
 * Spawns and despawns nodes by template key and checks which instances come back, where they sit
 * in the tree and when they die. Ref handles turn false once their node is gone, so a test can
 * hold a node across a release and still ask about it. The last case covers the separate
 * SimplePool, which builds its items through a callback.
 */
#include "core/pool/pool_service.h"

#include "core/assets/asset_service.h"
#include "core/pool/auto_hide.h"
#include "core/pool/simple_pool.h"
#include "engine/assets/template.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class PoolServiceTest : public EngineTest {
 protected:
  PoolServiceTest() {
    AddTemplate("dot", [](Node&) {});
    AddTemplate<AutoHide>("puff", "puff");
  }
  // Loaded templates are held by a static service, so they are let go before the next test.
  ~PoolServiceTest() override { AssetService::UnloadAll(); }

  Node& scene = engine.LoadScene("level", [](Node&) {}, true);
};

TEST_F(PoolServiceTest, ReusesIdleInstancesOldestFirstAndOnlyOnce) {
  const Ref<Node> a(PoolService::Spawn("dot")), b(PoolService::Spawn("dot")), c(PoolService::Spawn("dot"));
  // Node a is returned twice but must be queued once, or the third spawn would hand it out while
  // it is in use. Node b is destroyed while idle and is passed over.
  for (const Ref<Node>& node : {a, b, a, c}) PoolService::Despawn("dot", node);
  EXPECT_FALSE(a->IsActiveSelf());
  b->Destroy();

  EXPECT_EQ(PoolService::Spawn("dot"), a.Get());
  EXPECT_EQ(PoolService::Spawn("dot"), c.Get());
  EXPECT_NE(PoolService::Spawn("dot"), a.Get());
  EXPECT_TRUE(a->IsActiveInHierarchy());
  EXPECT_EQ(a->Parent(), &scene);
}

TEST_F(PoolServiceTest, IdleInstancesOutliveTheSceneUntilTheyAreReleased) {
  const Ref<Node> idle(PoolService::Spawn("dot")), used(PoolService::Spawn("dot"));
  PoolService::Despawn("dot", idle);
  // The node in use leaves the scene so that it survives the scene's end; the idle one needs no
  // such move.
  used->SetParent(engine.PersistentScene());
  scene.Destroy();
  EXPECT_TRUE(idle);

  PoolService::ReleaseAllPool();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(used);
  EXPECT_FALSE(AssetService::IsCached("dot"));
  EXPECT_EQ(PoolService::Instance()->GetNode().ChildCount(), 0);

  // With its pool released, a returned node is reported and stays as it is, still active.
  PoolService::Despawn("dot", used);
  EXPECT_EQ(log.Count("Pool dot not found"), 1);
  EXPECT_TRUE(used->IsActiveSelf());
}

TEST_F(PoolServiceTest, OverlappingFirstSpawnsEachBuildAPoolAndTheFirstStaysRegistered) {
  AddTemplate("slow", [](Node&) {});
  AssetStore::SetDelay("slow", 3);
  // The load takes several frames, so the second call starts before the first has registered a
  // pool.
  const auto first = PoolService::SpawnAsync("slow"), second = PoolService::SpawnAsync("slow");
  const Ref<Node> a = Await(first), b = Await(second);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.Get(), b.Get());
  EXPECT_EQ(PoolService::Instance()->GetNode().ChildCount(), 2);

  // Both go back to the registered pool, and come out of it in turn.
  PoolService::Despawn("slow", a);
  PoolService::Despawn("slow", b);
  const Node* registered = a->Parent();
  EXPECT_EQ(b->Parent(), registered);
  EXPECT_EQ(PoolService::Spawn("slow"), a.Get());
  EXPECT_EQ(PoolService::Spawn("slow"), b.Get());
}

TEST_F(PoolServiceTest, AKeyWithoutATemplateGivesNothing) {
  EXPECT_EQ(PoolService::Spawn("absent"), nullptr);
  EXPECT_EQ(PoolService::Spawn<AutoHide>("absent"), nullptr);
  // Two spawns of the missing key log one failed load.
  EXPECT_EQ(log.Count("[Asset] Failed to load: absent"), 1);
  EXPECT_EQ(PoolService::Instance()->GetNode().ChildCount(), 0);
}

TEST_F(PoolServiceTest, AutoHideCountsFromEachSpawn) {
  const Ref<Node> puff(PoolService::Spawn("puff"));
  RunFor(0.4f);
  PoolService::Despawn("puff", puff);
  ASSERT_EQ(PoolService::Spawn("puff"), puff.Get());
  // By now 0.8 seconds have passed since the first spawn but 0.4 since the second, so a count that
  // ran on would have hidden the node.
  RunFor(0.4f);
  EXPECT_TRUE(puff->IsActiveSelf());
  RunFor(0.2f);
  EXPECT_FALSE(puff->IsActiveSelf());
}

TEST_F(PoolServiceTest, ASimplePoolReusesItsFirstInactiveItem) {
  SimplePool<Component> pool([](Node& parent) -> Component& { return parent.AddChild("dot").Add<Component>(); }, scene);
  Component& first = pool.GetItem();
  EXPECT_NE(&pool.GetItem(), &first);
  pool.ReleaseAll();
  EXPECT_EQ(&pool.GetItem(), &first);
  EXPECT_EQ(pool.AllElements().size(), 2u);

  // This component was not made by the pool's callback, so it is reported as a stranger.
  pool.ReleaseItem(scene.Add<Component>());
  EXPECT_EQ(log.Count("item not exist in pool"), 1);
}

}  // namespace
}  // namespace zv
