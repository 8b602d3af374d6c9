#include "platform/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace {
// A cycle shorter than this would make the emission loop spin.
constexpr float kShortestCycle = 1e-3f;

float Draw(RandomGenerator& random, ParticleSystem::FloatRange range) {
  return random.Range(range.min, range.max);
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// `degrees` as a turn in (-180, 180]. A particle's turn is drawn within a
// turn or two of zero: one exact step of 360 brings it in without a division.
float HalfTurnRange(float degrees) {
  if (degrees > -180.f && degrees <= 180.f) return degrees;
  if (degrees > 180.f && degrees <= 540.f) return degrees - 360.f;
  if (degrees > -540.f && degrees <= -180.f) return degrees + 360.f;
  const float turn = std::remainder(degrees, 360.f);
  return turn == -180.f ? 180.f : turn;
}

float LifeFraction(const ParticleSystem::Particle& p) {
  return p.lifetime > 0 ? p.age / p.lifetime : 1.f;
}
}  // namespace

void ParticleSystem::Play() {
  playOnAwakePending_ = false;
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emissionDebt_ = 0;
  seeded_ = false;  // each play takes a fresh stream
}

void ParticleSystem::Stop() {
  emitting_ = false;
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  Spawn(count);
}

void ParticleSystem::OnEnable() {
  // Enabling happens inside AddComponent, before the caller's settings; the
  // first simulation reads playOnAwake instead.
  playOnAwakePending_ = true;
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

RandomGenerator& ParticleSystem::Stream() {
  if (seeded_) return random_;
  uint32_t seed = randomSeed;
  if (seed == 0) {
    RandomGenerator probe = Random::generator();  // a copy: the game's sequence stays put
    RenderRegistry* registry = RenderRegistry::Current();
    uint32_t n = registry ? registry->particleSystemsSeeded++ : 0;
    seed = probe.NextU32() ^ (n * 0x9E3779B9u);
  }
  random_.Seed(seed);
  seeded_ = true;
  return random_;
}

void ParticleSystem::Spawn(int count) {
  count = std::min(count, maxParticles - particleCount());
  if (count <= 0) return;
  RandomGenerator& random = Stream();
  // Room for a burst at once, growing as a vector does so a steady emission does not reallocate.
  const size_t needed = particles_.size() + static_cast<size_t>(count);
  if (needed > particles_.capacity())
    particles_.reserve(std::max(needed, 2 * particles_.capacity()));
  Vector2 origin = transform().position().xy();
  float baseAngle = transform().rotation();
  for (int i = 0; i < count; ++i) {
    // Always the same draws in the same order, so a seed replays exactly.
    Particle p;
    p.lifetime = Draw(random, startLifetime);
    float speed = Draw(random, startSpeed);
    p.startSize = Draw(random, startSize);
    p.rotation = Draw(random, startRotation);
    p.shownTurn = HalfTurnRange(p.rotation);
    p.startColor = Color::Lerp(startColorA, startColorB, random.Value());
    float direction = (baseAngle + Draw(random, emitAngle)) * Mathf::Deg2Rad;
    float distance = shapeRadius * std::sqrt(random.Value());  // even over the disc
    float where = random.Range(0.f, 2 * Mathf::PI);
    p.position = origin + Vector2{std::cos(where), std::sin(where)} * distance;
    p.velocity = Vector2{std::cos(direction), std::sin(direction)} * speed;
    particles_.push_back(p);
  }
}

void ParticleSystem::EmitOverCycle(float dt) {
  float cycle = std::max(duration, kShortestCycle);
  while (dt > 0 && emitting_) {
    float step = std::min(dt, cycle - cycleTime_);
    float from = cycleTime_;
    float to = cycleTime_ + step;
    bool cycleEnds = to >= cycle;
    for (const Burst& burst : bursts)
      if (burst.time >= from && (burst.time < to || (cycleEnds && burst.time <= to)))
        Spawn(burst.count);
    emissionDebt_ += emissionRate * step;
    int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Spawn(due);
    cycleTime_ = to;
    dt -= step;
    if (cycleEnds) {
      cycleTime_ = 0;
      if (!loop) emitting_ = false;
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  if (playOnAwakePending_ && playOnAwake) Play();
  playOnAwakePending_ = false;
  if (dt <= 0) return;
  // One pass moves the living and closes up behind the dead, keeping the order.
  const Vector2 pull = gravity * dt;
  const size_t count = particles_.size();
  Particle* all = particles_.data();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Particle& p = all[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = p.velocity + pull;
    p.position = p.position + p.velocity * dt;
    if (kept != i) all[kept] = p;
    ++kept;
  }
  particles_.resize(kept);
  EmitOverCycle(dt);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return SizeAt(p, LifeFraction(p));
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return ColorAt(p, LifeFraction(p), GradientTable(colorOverLifetime));
}

inline float ParticleSystem::SizeAt(const Particle& p, float life) const {
  return p.startSize * Mathf::LerpUnclamped(1.f, endSizeFactor, life);
}

inline Color ParticleSystem::ColorAt(const Particle& p, float life, const GradientTable& fade) {
  return Multiply(p.startColor, fade.Evaluate(life));
}

void ParticleSystem::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  shownName_.Follow(sprite);
  const GradientTable fade(colorOverLifetime);
  fade.WithEvaluator([&](const auto& evaluate) { AppendEach(view, evaluate, out); });
}

template <class Fade>
void ParticleSystem::AppendEach(const RenderView& view, const Fade& fade,
                                std::vector<DrawItem>& out) const {
  const Affine2 m = view.worldToScreen;
  const SpriteName name = shownName_;
  // A camera that neither turns nor stretches (every camera of the game) keeps
  // a particle's turn as it is: no trigonometry for the hundreds of a blast.
  if (!(m.b == 0 && m.c == 0 && m.a > 0 && m.a == m.d)) {
    for (const Particle& p : particles_) AppendPlaced(view, name, fade, p, out);
    return;
  }
  // What the loop reads of the view, the keys and the system, held apart from
  // the items it writes (whose bytes might otherwise alias them) so it stays
  // in registers.
  const Fade colour = fade;
  const float width = view.screenWidth, height = view.screenHeight;
  const float endSize = endSizeFactor;
  for (const Particle& p : particles_) {
    const float life = LifeFraction(p);  // one division for the size and the colour
    const float size = p.startSize * Mathf::LerpUnclamped(1.f, endSize, life);
    if (!(size > 0)) {
      AppendPlaced(view, name, colour, p, out);
      continue;
    }
    const Vector2 at = m.Apply(p.position);
    const float pixels = size * m.a;
    // A centre on the screen touches it whatever the size; asked first, the
    // test need not wait for the division.
    const bool centreShown = at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= height;
    if (!centreShown && !view.Touches(at, pixels * 1.41421356f)) continue;
    const Color shown = Multiply(p.startColor, colour(life));
    DrawItem& item = out.emplace_back();
    item.sprite = name;
    item.position = at;
    item.size = {pixels, pixels};
    item.rotation = p.shownTurn;
    item.color = shown;
    item.kind = DrawItem::Kind::Particle;
  }
}

template <class Fade>
void ParticleSystem::AppendPlaced(const RenderView& view, SpriteName name, const Fade& fade,
                                  const Particle& p, std::vector<DrawItem>& out) const {
  const float life = LifeFraction(p);
  const float size = SizeAt(p, life);
  DrawItem item;
  item.kind = DrawItem::Kind::Particle;
  PlaceQuad(item, view.worldToScreen * Affine2::TRS(p.position, p.rotation, {size, size}), {1, 1},
            {0.5f, 0.5f});
  if (!view.Touches(item.position, item.size.magnitude())) return;
  item.sprite = name;
  item.color = Multiply(p.startColor, fade(life));
  out.push_back(std::move(item));
}
