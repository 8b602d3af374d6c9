#include "platform/particle_system.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

// A spray with every start value drawn at random.
ParticleSystem* Spray(GameObject* object) {
  auto* ps = object->AddComponent<ParticleSystem>();
  ps->emissionRate = 40;
  ps->startLifetime = {0.5f, 1.5f};
  ps->startSpeed = {1, 3};
  ps->startSize = {0.1f, 0.3f};
  ps->startRotation = {0, 90};
  ps->startColorA = {1, 0, 0, 1};
  ps->startColorB = {0, 0, 1, 1};
  ps->shapeRadius = 0.5f;
  ps->gravity = {0, -2};
  return ps;
}

struct SprayRun {
  std::vector<ParticleSystem::Particle> particles;
  std::vector<int> gameDraws;  // the game's own random numbers after the run
};

// Runs a spray for half a second in a fresh engine with `gameSeed`.
SprayRun RunSpray(uint64_t gameSeed, bool withSpray, uint32_t sprayStream = 0) {
  HeadlessDriver driver(gameSeed);
  ParticleSystem* ps = nullptr;
  if (withSpray) {
    ps = Spray(driver.scene().CreateGameObject("Spray"));
    ps->randomSeed = sprayStream;
  }
  driver.Step(30);
  SprayRun run;
  if (ps) run.particles = ps->particles();
  for (int i = 0; i < 5; ++i) run.gameDraws.push_back(Random::Range(0, 1 << 30));
  return run;
}

bool Same(const std::vector<ParticleSystem::Particle>& a,
          const std::vector<ParticleSystem::Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].velocity != b[i].velocity ||
        a[i].startColor != b[i].startColor || a[i].startSize != b[i].startSize)
      return false;
  return true;
}

TEST(ParticleDeterminism, SameSeedReplaysTheSameParticlesWithoutShiftingTheGame) {
  SprayRun first = RunSpray(7, true);
  SprayRun again = RunSpray(7, true);
  SprayRun otherGame = RunSpray(8, true);
  SprayRun without = RunSpray(7, false);
  ASSERT_EQ(first.particles.size(), 20u) << "40 a second for half a second";
  EXPECT_TRUE(Same(first.particles, again.particles));
  EXPECT_FALSE(Same(first.particles, otherGame.particles));
  EXPECT_EQ(first.gameDraws, without.gameDraws) << "effects never move the game's sequence";

  SprayRun fixedA = RunSpray(7, true, 99);
  SprayRun fixedB = RunSpray(8, true, 99);
  EXPECT_TRUE(Same(fixedA.particles, fixedB.particles)) << "a set stream ignores the game seed";
  EXPECT_FALSE(Same(fixedA.particles, first.particles));
}

// Particles that stay where they are emitted, seen by a camera at the origin.
class Particles : public EngineTest {
 protected:
  ParticleSystem* StillUnderCamera(const std::string& name, float lifetime) {
    Make("Camera")->AddComponent<Camera>()->transform().localPosition = {0, 0, -10};
    auto* ps = Make(name)->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->startSpeed = {0, 0};
    ps->startLifetime = {lifetime, lifetime};
    return ps;
  }
};

TEST_F(Particles, BurstsOfAOneShotSystemThenItEndsWhenTheLastDies) {
  auto* ps = Make("Crush")->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.5f;
  ps->emissionRate = 0;
  ps->bursts = {{0, 5}, {0.25f, 3}};
  ps->startLifetime = {1, 1};
  Step();
  EXPECT_EQ(ps->particleCount(), 5);
  StepSeconds(0.3f);
  EXPECT_EQ(ps->particleCount(), 8);
  StepSeconds(0.5f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "its particles still live";
  StepSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Emit(4);
  EXPECT_EQ(ps->particleCount(), 4) << "Emit works on a stopped system, at once";
}

TEST_F(Particles, GravityAndColourOverLifeRunOnGameTime) {
  auto* ps = StillUnderCamera("Drop", 2);
  ps->gravity = {0, -10};
  ps->colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Clear()}};
  ps->endSizeFactor = 0;
  ps->startSize = {0.5f, 0.5f};
  ps->Emit(1);
  StepSeconds(1);
  const auto& p = ps->particles().front();
  EXPECT_NEAR(p.position.y, -5, 0.1f) << "half g t squared";
  EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.01f);
  EXPECT_NEAR(ps->SizeOf(p), 0.25f, 0.01f);
  const DrawItem& drawn = driver.backend().lastFrame().drawList.back();
  EXPECT_EQ(drawn.kind, DrawItem::Kind::Particle);
  EXPECT_NEAR(drawn.position.y, 960 + p.position.y * 192, 1e-2f);
  EXPECT_NEAR(drawn.size.x, ps->SizeOf(p) * 192, 1e-2f);

  Time::SetTimeScale(0);
  Vector2 before = p.position;
  StepSeconds(1);
  EXPECT_EQ(ps->particles().front().position, before) << "paused with the game";
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0) << "deactivating clears";
}

// A particle drawn with its turn brought into one half turn either way, as a
// renderer expects it, whatever turn it was given.
TEST_F(Particles, DrawnTurnLiesWithinAHalfTurnEitherWay) {
  auto* ps = StillUnderCamera("Spin", 10);
  const struct {
    float given, drawn;
  } cases[] = {{0, 0},      {90, 90},    {180, 180},    {-180, 180}, {-179.5f, -179.5f},
               {190, -170}, {359, -1},   {360, 0},      {540, 180},  {541, -179},
               {-190, 170}, {-360, 0},   {-540, 180},   {-541, 179}, {900, 180},
               {1000, -80}, {-1000, 80}, {720.5f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "given " << c.given);
    ps->Clear();
    ps->startRotation = {c.given, c.given};
    ps->Emit(1);
    Step();
    const DrawItem& drawn = driver.backend().lastFrame().drawList.back();
    ASSERT_EQ(drawn.kind, DrawItem::Kind::Particle);
    EXPECT_FLOAT_EQ(drawn.rotation, c.drawn);
  }
}

}  // namespace
