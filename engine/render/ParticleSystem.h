#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class SimulationSpace { Local, World };

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 10;
};

// Our particles: emitted along the emitter's forward axis projected on the screen plane (its up axis when
// forward points into the screen), spread over an arc, started on the arc's radius. Stopping ends the
// emission and lets the live particles fade out. Random draws come from engine::Random.
class ParticleSystem : public Renderer {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.0f;  // one cycle of emission
  bool emissionEnabled = true;
  float rateOverTime = 10.0f;  // particles a second
  std::vector<ParticleBurst> bursts;
  float startSpeed = 5.0f;
  float startLifetime = 1.0f;
  float startSize = 0.2f;  // world units
  Color startColor = Color::White();
  float gravityModifier = 0.0f;  // times (0, -9.81)
  float shapeRadius = 0.0f;
  float shapeArc = 360.0f;  // degrees, centred on the emission axis
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
  bool fadeOut = true;  // alpha runs down to 0 over each particle's life
  std::string sprite = "Circle";

  // Play, Stop and Clear also reach the particle systems of the active children.
  void Play(bool withChildren = true);
  void Stop(bool clear = false, bool withChildren = true);
  // Argument-free forms for bound events and animation events.
  void PlayAll() { Play(); }
  void StopEmitting() { Stop(); }
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool IsPlaying() const { return playing_; }  // emitting phase
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Position of a live particle in world units.
  Vec3 ParticleWorldPosition(int index) const;

  void Simulate(float dt);

  void OnCreate() override;
  void Tick() override;
  void Draw(RenderContext& context) override;

 private:
  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
  };
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void EmitOne();
  void RunEmission(float from, float to);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool cycleStarted_ = false;
};

}  // namespace engine
