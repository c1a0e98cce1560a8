/*
 * Simulates and draws particles: each late update ages and moves the living ones, then adds what
 * the burst, the rate and the distance travelled have earned. Play, stop, clear and liveness go
 * through `Layers`, while each layer keeps its own particles, timers and flags. New particles go
 * through `EmitOne`, which enforces the cap and fixes the space that they live in, and `Emit`
 * draws them from that same space.
 */
#include "engine/particles/particle_system.h"

#include <utility>

#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/render/batch.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

float Draw(FloatRange range) { return Random::Cosmetic().Range(range.min, range.max); }

template <class T>
T DrawOne(const std::vector<T>& choices, T fallback) {
  return choices.empty() ? fallback : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

Color Gradient(const std::vector<Color>& stops, float t) {
  if (stops.empty()) return kWhite;
  // Four stops at t = 0.75 give 2.25, a quarter of the way from the third stop to the fourth. At t
  // = 1 there is no next stop, so the last is returned.
  const float at = t * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(at);
  return index + 1 < stops.size() ? Lerp(stops[index], stops[index + 1], at - std::floor(at)) : stops.back();
}

/// Takes the whole particles out of `owed`, but no more than `limit`.
int TakeWhole(float& owed, int limit) {
  const int count = FloorToInt(owed);
  // What `limit` cuts off is dropped, not carried over: 700.4 owed with a limit of 500 returns 500
  // and leaves 0.4.
  owed -= std::floor(owed);
  return std::min(count, limit);
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Layers() const {
  return IsDestroyed() ? std::vector<ParticleSystem*>() : GetNode().GetAllInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play() {
  for (ParticleSystem* layer : Layers()) layer->StartCycle();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* layer : Layers()) layer->_emitting = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* layer : Layers()) layer->_particles.clear();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(Layers(), [](const ParticleSystem* layer) {
    return layer->IsActiveAndEnabled() && (layer->_emitting || !layer->_particles.empty());
  });
}

void ParticleSystem::StartCycle() {
  _emitting = _burstDue = true;
  _cycleTime = _owedByTime = _owedByDistance = 0;
  // Without this, the way that the node went between two plays would count as travelled and be
  // filled with particles.
  _lastPosition.reset();
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) StartCycle();
}

void ParticleSystem::OnDisable() {
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
  const float delta = Time::Delta(settings.realTime ? TimeMode::Real : TimeMode::Scaled);
  // Moving comes before emitting, so new particles are first drawn at age 0, where they were born.
  if (!_particles.empty()) Advance(delta);
  if (!_emitting) return;
  if (settings.rateOverDistance > 0) EmitOverDistance();
  EmitOverTime(delta);
}

void ParticleSystem::Advance(float delta) {
  // The exponential keeps the loss of speed independent of the frame rate: two half steps damp as
  // much as a whole one.
  const float damping = std::exp(-settings.drag * delta);
  for (Particle& particle : _particles) {
    particle.age += delta;
    particle.velocity.y -= settings.gravity * particle.unit * delta;
    particle.velocity *= damping;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOverTime(float delta) {
  if (std::exchange(_burstDue, false)) Burst(settings.burst);
  _owedByTime += settings.rate * delta;
  Burst(TakeWhole(_owedByTime, settings.maxParticles));

  _cycleTime += delta;
  // A lone burst without looping ends emission in the same update that made it, whatever
  // `duration` says. A looping system sets both flags again at the end of its cycle, so the next
  // burst comes with the following update.
  const bool onlyBursts = settings.rate <= 0 && settings.rateOverDistance <= 0;
  if (_cycleTime >= settings.duration || (onlyBursts && !settings.loop)) {
    _emitting = _burstDue = settings.loop;
    _cycleTime = 0;
  }
}

void ParticleSystem::EmitOverDistance() {
  const std::optional<Vec3> last = std::exchange(_lastPosition, GetNode().Position());
  if (!last) return;
  const Vec2 back = GetNode().ToLocal(*last);
  _owedByDistance += settings.rateOverDistance * glm::length(back);
  // Spread along the way, so that a fast emitter leaves no clumps.
  const int count = TakeWhole(_owedByDistance, settings.maxParticles);
  // A count of 4 gives offsets of 0.75, 0.5, 0.25 and 0 of the way back, so the last one starts
  // from the node itself.
  for (int i = count - 1; i >= 0; --i) EmitFromShape(back * (static_cast<float>(i) / static_cast<float>(count)));
}

void ParticleSystem::Burst(int count) {
  for (int i = 0; i < count; ++i) EmitFromShape(Vec2(0));
}

void ParticleSystem::EmitFromShape(Vec2 offset) {
  const FloatRange centred{-0.5f, 0.5f};
  const Vec2 heading = Rotated({1, 0}, settings.direction + settings.spread * Draw(centred));
  const Vec2 inBox = settings.box * Vec2{Draw(centred), Draw(centred)};
  // The root spreads them evenly over the disc's area.
  const float outwards = settings.radius * std::sqrt(Draw({0, 1}));
  EmitOne(offset + inBox + heading * outwards, heading * Draw(settings.speed));
}

void ParticleSystem::EmitOne(Vec2 position, Vec2 velocity) {
  if (ParticleCount() >= settings.maxParticles || IsDestroyed()) return;
  // World-space particles are converted once, at birth, so later moves of the node leave them
  // alone. On a node scaled by 2 the determinant is 4 and `unit` is 2.
  const Affine space = settings.worldSpace ? GetNode().WorldTransform() : Affine{};
  _particles.push_back({.position = space.Point(position),
                        .velocity = space.Vector(velocity),
                        .unit = std::sqrt(std::abs(space.Determinant())),
                        .age = 0,
                        .lifetime = Draw(settings.lifetime),
                        .size = Draw(settings.size),
                        .rotation = Draw(settings.rotation),
                        .spin = Draw(settings.spin),
                        .color = DrawOne(settings.colors, kWhite),
                        .sprite = DrawOne<const Sprite*>(settings.sprites, nullptr)});
}

void ParticleSystem::Emit(Batch& batch) const {
  if (_particles.empty()) return;
  // Needs no undoing, since `Batch::Add` sets the blend anew for the next drawable that it emits.
  if (settings.additive) batch.SetBlend(BlendMode::Additive);
  const Affine space = settings.worldSpace ? Affine{} : GetNode().WorldTransform();
  for (const Particle& particle : _particles) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float growth = settings.sizeOverLife.IsEmpty() ? 1 : settings.sizeOverLife.Evaluate(life);
    const float angle = particle.rotation + (settings.alignToVelocity ? AngleOf(particle.velocity) : 0);
    const Sprite* sprite = particle.sprite;
    // One unit wide: a sprite of 100 by 50 gives {1, 0.5}, which the particle's size then scales.
    const Vec2 shape{1, sprite ? sprite->size.y / sprite->size.x : 1};
    batch.SetTransform(space *
                       Affine::From({particle.position, 0}, angle, Vec3(particle.size * particle.unit * growth)));
    batch.DrawSprite(sprite, Rect::FromCenter(Vec2(0), shape), particle.color * Gradient(settings.colorOverLife, life));
  }
}

void ParticleSystem::CloneTo(Node& node) const { CopyLookTo(node.Add<ParticleSystem>(settings)); }

}  // namespace zv
