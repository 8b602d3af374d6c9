#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gradient.h"
#include "platform/object_memory.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/sprite_name.h"

// Particles emitted from the object's position and simulated by the engine
// once a frame on game time (they stop while the game is paused). Particles
// live in the world: once emitted they no longer follow the object.
//
// A system draws from its own random stream. Unless `randomSeed` is set, the
// stream is seeded from the game's generator without advancing it, so the same
// game seed replays the same particles and effects never shift the game's own
// random sequence.
class ParticleSystem : public Renderer {
 public:
  // Each particle draws a value uniformly from [min, max].
  struct FloatRange {
    float min = 0, max = 0;
  };
  // `count` particles at `time` seconds into each emission cycle.
  struct Burst {
    float time = 0;
    int count = 0;
  };
  struct Particle {
    Vector2 position;  // world
    Vector2 velocity;  // world units per second
    float age = 0;
    float lifetime = 1;
    float startSize = 0;  // world units
    float rotation = 0;   // degrees
    float shownTurn = 0;  // `rotation` brought within (-180, 180], as drawn
    Color startColor;
  };

  float duration = 1;  // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;  // plays whenever the object becomes active (from its next frame)
  float emissionRate = 10;  // particles per second while emitting
  ObjectVector<Burst> bursts;
  int maxParticles = 1000;

  FloatRange startLifetime{1, 1};  // seconds
  FloatRange startSpeed{1, 1};     // world units per second
  FloatRange startSize{0.1f, 0.1f};
  FloatRange startRotation{0, 0};      // degrees
  Color startColorA = Color::White();  // each particle's colour is a random blend of A and B
  Color startColorB = Color::White();
  FloatRange emitAngle{0, 360};  // direction of travel, degrees from the object's x axis
  float shapeRadius = 0;         // particles start anywhere within this distance
  Vector2 gravity;               // world units per second squared
  Gradient colorOverLifetime;    // multiplies the start colour over a particle's life
  float endSizeFactor = 1;       // size at the end of life relative to the start size
  std::string sprite;            // content name of each particle's picture
  uint32_t randomSeed = 0;       // 0: seeded from the game's generator

  // Starts emitting from the beginning of a cycle; does nothing while emitting.
  void Play();
  // Stops emitting; the particles out there live out their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Emitting, or a non-looping cycle ended and particles are still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const ObjectVector<Particle>& particles() const { return particles_; }
  // Size and colour of a particle at its current age.
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  // Advances by `dt` game seconds: the engine calls it once a frame.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const override;

 private:
  // The same at `life`, the fraction of its lifetime a particle has lived,
  // the colour with `colorOverLifetime` made into `fade`. The table is made
  // for each drawing, so keys changed while the system plays show at once.
  float SizeAt(const Particle& particle, float life) const;
  static Color ColorAt(const Particle& particle, float life, const GradientTable& fade);
  // The drawing's loop, with `fade(life)` the colour keys' colour at `life`.
  template <class Fade>
  void AppendEach(const RenderView& view, const Fade& fade, std::vector<DrawItem>& out) const;
  // One particle placed by the whole map: a turning camera, or a size of 0 or less.
  template <class Fade>
  void AppendPlaced(const RenderView& view, SpriteName name, const Fade& fade, const Particle& p,
                    std::vector<DrawItem>& out) const;
  RandomGenerator& Stream();
  void Spawn(int count);
  void EmitOverCycle(float dt);

  ObjectVector<Particle> particles_;
  mutable SpriteName shownName_;  // `sprite`, as last drawn
  RandomGenerator random_;
  bool seeded_ = false;
  bool playOnAwakePending_ = false;  // decided at the next simulation, once settings are made
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emissionDebt_ = 0;  // fraction of a particle owed by the emission rate
  Registration<ParticleSystem> registration_{this, &RenderRegistry::particleSystems};
};
