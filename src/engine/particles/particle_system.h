#pragma once

#include <optional>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"

namespace zv {

/// Emits, moves and draws particles, in the world or under a canvas; scaling its node scales the whole effect. It is
/// decoration only and never draws on the rules' random numbers. Disabling it stops and clears it.
///
/// `Play`, `Stop`, `Clear` and `IsAlive` take in the systems on the nodes below it, so an effect may have several
/// layers.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

  /// Starts a cycle, whose burst comes with the next update, so the node may still be placed. Older particles live on.
  void Play();
  /// Emits no more; what is there lives out its life.
  void Stop();
  void Clear();
  bool IsEmitting() const { return _emitting; }
  /// Emitting, or with particles left.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// Adds particles at once, playing or not.
  void Burst(int count);
  /// Adds one particle with a position and a velocity of its own, in the node's space.
  void EmitOne(Vec2 position, Vec2 velocity);

  void Emit(Batch& batch) const override;

  /// May be changed at any time, but for `worldSpace` while there are particles.
  ParticleSettings settings;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void CloneTo(Node& node) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    /// The length of one of the node's units at its birth, in the space it lives in.
    float unit;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color color;
    const Sprite* sprite;
  };

  std::vector<ParticleSystem*> Layers() const;
  void StartCycle();
  void Advance(float delta);
  void EmitOverTime(float delta);
  void EmitOverDistance();
  /// From a random point of the shape, moved by `offset` in the node's space.
  void EmitFromShape(Vec2 offset);

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _burstDue = false;
  float _cycleTime = 0;
  /// The fractions of a particle that the two rates have earned so far.
  float _owedByTime = 0;
  float _owedByDistance = 0;
  std::optional<Vec3> _lastPosition;
};

}  // namespace zv
