/*
 * Checks how long a layered effect counts as alive, and how a trail emits by distance. Particle
 * counts follow from the settings in each test.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  Node& node = Node::Create("effect");
};

TEST_F(ParticleSystemTest, AnEffectIsAliveUntilTheLastParticleOfItsLastLayerDies) {
  auto& sparks = node.Add<ParticleSystem>(ParticleSettings{.burst = 12, .lifetime = {0.2f, 0.4f}, .maxParticles = 10});
  auto& smoke = node.AddChild("smoke").Add<ParticleSystem>(ParticleSettings{.rate = 20, .duration = 0.5f});
  // A copy of the shared generator; equal next values at the end show that the particles drew
  // nothing from it.
  Random untouched = Random::Shared();
  sparks.Play();
  Step();
  EXPECT_EQ(sparks.ParticleCount(), 10);
  RunFor(0.9f);
  EXPECT_EQ(sparks.ParticleCount(), 0);
  // Twenty a second for half a second makes about 10. They keep sparks alive after its own burst,
  // capped at 10 of 12, has died.
  EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
  EXPECT_TRUE(sparks.IsAlive());
  RunFor(0.7f);
  EXPECT_FALSE(sparks.IsAlive());
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ATrailEmitsByDistanceButNotOverTheJumpOfAReuse) {
  auto& trail = node.Add<ParticleSystem>(
      ParticleSettings{.rateOverDistance = 2, .loop = true, .playOnEnable = true, .lifetime = 9, .worldSpace = true});
  RunFor(2);
  EXPECT_EQ(trail.ParticleCount(), 0);
  node.At(3, 0);
  Step();
  // Three units at two per unit give 6.
  EXPECT_EQ(trail.ParticleCount(), 6);

  // Counted as movement, these 47 units would give 94 particles. The lifetime of 9 means the old
  // ones vanish through the reuse, not through age.
  node.SetActive(false).SetActive(true).At(50, 0);
  Step(2);
  EXPECT_EQ(trail.ParticleCount(), 0);
  EXPECT_TRUE(trail.IsEmitting());
}

}  // namespace
}  // namespace zv
