/*
 * Checks that particle systems repeat exactly for a given seed, follow game time and reach the
 * draw list with the right values. The determinism tests run whole headless engines side by side,
 * while the fixture tests step one engine and read both the live particles and the last frame's
 * draw items. A gradient test compares the colour table with its keys bit for bit. The last group
 * recomputes each particle's look from plain formulas after each step and demands identical floats
 * and order, so a change to the order of arithmetic in the drawing code can fail it.
 */
#include "platform/particle_system.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "platform/camera.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

// A spray with every start value drawn at random.
ParticleSystem* Spray(GameObject* object) {
  auto* ps = object->AddComponent<ParticleSystem>();
  ps->emissionRate = 40;
  // The two ends of each range differ, so two runs agree only if they draw the same random values
  // in the same order.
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

// The outcome of one run, held by value so that it can be compared after the engine that made it
// is gone.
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
    // Stream 0, the default, leaves the particles dependent on the game seed; the nonzero 99 used
    // below makes them independent of it.
    ps->randomSeed = sprayStream;
  }
  // Thirty frames are half a second. No lifetime drawn is shorter than that, so the 20 particles
  // expected later (40 * 0.5) are all that were emitted.
  driver.Step(30);
  SprayRun run;
  // The driver is a local that ends with this function, so the particles are copied into the
  // result.
  if (ps) run.particles.assign(ps->particles().begin(), ps->particles().end());
  // Drawn after the run on purpose: had the spray taken even one number from the game's sequence,
  // these five would be shifted against a run without a spray. The wide range makes a chance match
  // very unlikely.
  for (int i = 0; i < 5; ++i) run.gameDraws.push_back(Random::Range(0, 1 << 30));
  return run;
}

// Compares exactly and in order, without tolerance. Sizes are compared first, which keeps b[i] in
// range. Rotation and lifetime are not compared.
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

  // The same stream under game seeds 7 and 8 must agree, yet differ from stream 0 under seed 7,
  // which shows that the stream number really is used.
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
    // With no automatic start, the particles come from a test's own Emit call, so their number and
    // birth time are known. Equal ends in the ranges below take the chance out of speed and
    // lifetime.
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
  // The burst at time 0 fires in the first step. The next 0.3 s pass the 0.25 s mark and add the
  // other three, before any particle reaches its 1 s lifetime.
  Step();
  EXPECT_EQ(ps->particleCount(), 5);
  StepSeconds(0.3f);
  EXPECT_EQ(ps->particleCount(), 8);
  // About 0.8 s have now passed: the 0.5 s duration is over, but the first five live until 1 s and
  // the other three until about 1.25 s. The next half second outlasts both groups.
  StepSeconds(0.5f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "its particles still live";
  StepSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  // No step follows before the count is read, so Emit itself has to create the particles.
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
  // One second is half of the 2 s lifetime: alpha fades from 1 to 0.5 and size from 0.5 to 0.25.
  // Gravity gives -10 * 1 / 2 = -5, with a tolerance that leaves room for frame-by-frame
  // integration.
  StepSeconds(1);
  const auto& p = ps->particles().front();
  EXPECT_NEAR(p.position.y, -5, 0.1f) << "half g t squared";
  EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.01f);
  EXPECT_NEAR(ps->SizeOf(p), 0.25f, 0.01f);
  const DrawItem& drawn = driver.backend().lastFrame().drawList.back();
  EXPECT_EQ(drawn.kind, DrawItem::Kind::Particle);
  // World y 0 lies at pixel 960 and a unit is 192 pixels, so y = -5 lands at 960 - 960 = 0, and a
  // size of 0.25 becomes 48 pixels.
  EXPECT_NEAR(drawn.position.y, 960 + p.position.y * 192, 1e-2f);
  EXPECT_NEAR(drawn.size.x, ps->SizeOf(p) * 192, 1e-2f);

  Time::SetTimeScale(0);
  // A copy, because p refers to the system's own particle, which further steps could move.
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
  // Drawn turns lie above -180 and up to 180, so -180 itself becomes 180. For example, 541 - 720 =
  // -179 and 1000 - 1080 = -80.
  const struct {
    float given, drawn;
  } cases[] = {{0, 0},      {90, 90},    {180, 180},    {-180, 180}, {-179.5f, -179.5f},
               {190, -170}, {359, -1},   {360, 0},      {540, 180},  {541, -179},
               {-190, 170}, {-360, 0},   {-540, 180},   {-541, 179}, {900, 180},
               {1000, -80}, {-1000, 80}, {720.5f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "given " << c.given);
    // The 10 s lifetime would keep earlier cases alive, so they are cleared; the last draw item
    // then belongs to this case's particle.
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

namespace {

// Comparing bit patterns is stricter than ==: it tells 0 from -0 and lets a NaN match an identical
// NaN.
uint32_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}

bool SameBits(Color a, Color b) {
  return Bits(a.r) == Bits(b.r) && Bits(a.g) == Bits(b.g) && Bits(a.b) == Bits(b.b) &&
         Bits(a.a) == Bits(b.a);
}

// Keys a designer may give: the usual fade, uneven spans, spans that are
// powers of two away from 0, keys on the same time, one key, none, keys out
// of order, a rainbow of many keys, and two keys of an uneven span or on the
// same time.
const std::vector<std::vector<Gradient::Key>> kKeySets = {
    {{0, Color::White()}, {1, {1, 1, 1, 0}}},
    {{0, {1, 0.2f, 0.1f, 1}}, {0.3f, {0.1f, 0.9f, 0.3f, 0.7f}}, {1, {0.3f, 0.3f, 1, 0}}},
    {{0.25f, {0.7f, 0.1f, 0.2f, 1}}, {0.5f, {0.2f, 0.6f, 0.9f, 0.5f}}, {1, Color::Clear()}},
    {{0.1f, Color::White()}, {0.4f, {1, 0, 0, 1}}, {0.4f, {0, 0, 1, 1}}, {0.9f, Color::Black()}},
    {{0.5f, {0.3f, 0.6f, 0.9f, 0.4f}}},
    {},
    {{0.6f, {1, 0, 0, 1}}, {0.2f, {0, 1, 0, 1}}, {0.8f, {0, 0, 1, 0}}},
    {{0, {1, 0, 0, 1}},
     {0.15f, {1, 0.5f, 0, 1}},
     {0.3f, {1, 1, 0, 0.9f}},
     {0.45f, {0, 1, 0, 0.8f}},
     {0.6f, {0, 1, 1, 0.6f}},
     {0.8f, {0, 0, 1, 0.4f}},
     {1, {0.5f, 0, 1, 0}}},
    {{0.15f, {0.9f, 0.3f, 0.2f, 1}}, {0.85f, {0.2f, 0.4f, 0.9f, 0.1f}}},
    {{0.45f, {1, 0.5f, 0, 1}}, {0.45f, {0, 0.5f, 1, 0.5f}}},
};

// The table a system makes of its colour keys, and the evaluator it hands a
// drawing loop, give the very floats the keys give, everywhere along a life
// and past both ends.
TEST(GradientTable, GivesTheSameFloatsAsTheKeys) {
  for (size_t set = 0; set < kKeySets.size(); ++set) {
    Gradient gradient{kKeySets[set]};
    const GradientTable table(gradient);
    // Fixed points cover times before 0, negative zero, times at which keys sit, and times past 1.
    std::vector<float> points = {-0.5f, -0.f, 0.1f, 0.15f, 0.25f, 0.3f, 0.4f,
                                 0.45f, 0.5f, 0.6f, 0.85f, 1,     1.5f};
    // The factor 1.01 moves the points off even 1/4096 steps and carries the last ones just past
    // the end of life.
    for (int i = 0; i <= 4096; ++i) points.push_back(static_cast<float>(i) / 4096.f * 1.01f);
    // A dense run from 0.3 to about 0.3001, only three or four floats apart, looks for rounding
    // differences just after a key at 0.3.
    for (int i = 0; i < 1000; ++i) points.push_back(0.3f + static_cast<float>(i) * 1e-7f);
    for (float t : points) {
      SCOPED_TRACE(::testing::Message() << "key set " << set << " at " << t);
      ASSERT_TRUE(SameBits(table.Evaluate(t), gradient.Evaluate(t)));
    }
    // The evaluator is checked separately because drawing loops use it in place of Evaluate. A
    // failed ASSERT here leaves only the lambda, so the remaining key sets are still tried.
    table.WithEvaluator([&](const auto& evaluate) {
      for (float t : points) {
        SCOPED_TRACE(::testing::Message() << "key set " << set << " evaluated at " << t);
        ASSERT_TRUE(SameBits(evaluate(t), gradient.Evaluate(t)));
      }
    });
  }
}

// What a particle seen through `m` looks like, worked out the plain way.
struct PlainLook {
  Vector2 at;
  // Side length in screen pixels, and rotation in degrees above -180 and up to 180.
  float pixels = 0, turn = 0;
  Color color;
};
PlainLook LookOf(const ParticleSystem& ps, const ParticleSystem::Particle& p, const Affine2& m) {
  // A lifetime of zero or less counts as fully lived, which avoids dividing by zero.
  const float life = p.lifetime > 0 ? p.age / p.lifetime : 1.f;
  const float size = p.startSize * Mathf::LerpUnclamped(1.f, ps.endSizeFactor, life);
  // Reads the keys directly, not a table, so it stays an independent reference for the drawn
  // colour.
  const Color fade = ps.colorOverLifetime.Evaluate(life);
  // The remainder goes to the nearest multiple of 360, with ties to the even one: 540 gives 540 -
  // 720 = -180, which the next line turns into 180.
  float turn = std::remainder(p.rotation, 360.f);
  if (turn == -180.f) turn = 180.f;
  return {m.Apply(p.position),
          size * m.a,
          turn,
          {p.startColor.r * fade.r, p.startColor.g * fade.g, p.startColor.b * fade.b,
           p.startColor.a * fade.a}};
}

// A burst seen by the camera at the origin, frame by frame until its last
// particle dies: every particle whose picture reaches the screen is drawn, in
// order, exactly as the plain computation has it; the others are not drawn.
class ParticleLooks : public EngineTest {
 protected:
  // Steps the scene itself and needs a system that ends within 90 frames. Keys passed as laterKeys
  // replace the current ones partway through.
  void ExpectDrawnAsPlain(ParticleSystem* ps, const Camera* camera,
                          const std::vector<Gradient::Key>* laterKeys = nullptr) {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    size_t everDrawn = 0, everCut = 0;
    // The longest life in Burst is 0.3 s of emission plus 0.9 s of lifetime, about 72 frames, so
    // 90 leaves some to spare.
    for (int frame = 0; frame < 90; ++frame) {
      // Ten frames are about 0.17 s, less than the shortest lifetime of 0.3 s, so the first burst
      // is still alive. Changing the keys before Step requires that same frame to show them.
      if (frame == 10 && laterKeys) ps->colorOverLifetime.keys = *laterKeys;
      Step();
      // Read after the step, so that the matrix and the particles belong to the frame just drawn.
      const Affine2 m = camera->WorldToScreenMatrix();
      std::vector<PlainLook> expected;
      for (const ParticleSystem::Particle& p : ps->particles()) {
        PlainLook look = LookOf(*ps, p, m);
        // The margin is the square's whole diagonal, twice what a turned square needs: 48 pixels
        // give 67.9, while its corners reach 33.9 from the centre. The counts must match exactly,
        // so the drawing code has to keep the same margin.
        const float reach = look.pixels * 1.41421356f;
        if (look.at.x + reach >= 0 && look.at.x - reach <= width && look.at.y + reach >= 0 &&
            look.at.y - reach <= height)
          expected.push_back(look);
        else
          ++everCut;
      }
      std::vector<const DrawItem*> drawn;
      for (const DrawItem& item : driver.backend().lastFrame().drawList)
        if (item.kind == DrawItem::Kind::Particle) drawn.push_back(&item);
      SCOPED_TRACE(::testing::Message() << "frame " << frame);
      // Equal counts keep expected[i] in range; the comparison by index then also proves the
      // drawing order.
      ASSERT_EQ(drawn.size(), expected.size());
      for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "particle " << i);
        const DrawItem& item = *drawn[i];
        const PlainLook& look = expected[i];
        ASSERT_EQ(Bits(item.position.x), Bits(look.at.x));
        ASSERT_EQ(Bits(item.position.y), Bits(look.at.y));
        ASSERT_EQ(Bits(item.size.x), Bits(look.pixels));
        ASSERT_EQ(Bits(item.size.y), Bits(look.pixels));
        ASSERT_EQ(Bits(item.rotation), Bits(look.turn));
        ASSERT_TRUE(SameBits(item.color, look.color));
      }
      everDrawn += drawn.size();
      if (!ps->isPlaying()) break;
    }
    EXPECT_FALSE(ps->isPlaying()) << "the burst ends";
    // Overwritten by each call, and left unchanged if an ASSERT above returns early.
    drawnTotal = everDrawn;
    cutTotal = everCut;
  }

  ParticleSystem* Burst(Vector3 at) {
    auto* ps = Make("Burst")->AddComponent<ParticleSystem>();
    ps->transform().localPosition = at;
    ps->loop = false;
    ps->duration = 0.3f;
    ps->emissionRate = 20;
    // Forty particles at once, plus about six from 0.3 s at 20 a second.
    ps->bursts = {{0, 40}};
    ps->startLifetime = {0.3f, 0.9f};
    ps->startSpeed = {0.5f, 3};
    ps->startSize = {0.05f, 0.3f};
    // Goes beyond a full turn both ways, so that drawn rotations need wrapping.
    ps->startRotation = {-400, 400};
    ps->startColorA = {0.9f, 0.2f, 0.3f, 1};
    ps->startColorB = {0.3f, 0.7f, 0.95f, 0.8f};
    ps->shapeRadius = 0.4f;
    ps->gravity = {0.5f, -4};
    ps->colorOverLifetime.keys = kKeySets[0];
    ps->endSizeFactor = 0.3f;
    ps->sprite = "particle";
    return ps;
  }
  Camera* MakeCamera() {
    Camera* camera = Make("Camera")->AddComponent<Camera>();
    camera->transform().localPosition = {0, 0, -10};
    return camera;
  }

  // Sums over frames, not numbers of distinct particles: 40 particles in view for 10 frames count
  // as 400.
  size_t drawnTotal = 0, cutTotal = 0;
};

TEST_F(ParticleLooks, ABurstWhollyInView) {
  Camera* camera = MakeCamera();
  ExpectDrawnAsPlain(Burst({0.5f, 1, 0}), camera);
  // Guards against a comparison that passes only because both lists were empty.
  EXPECT_GT(drawnTotal, 40u);
}

TEST_F(ParticleLooks, ABurstTheScreensEdgeCutsInHalf) {
  Camera* camera = MakeCamera();
  // The world x of screen pixel 0; a burst centred there spreads to both sides of the edge.
  const float edge = camera->ScreenToWorldPoint({0, 0, 0}).x;
  ExpectDrawnAsPlain(Burst({edge, 0, 0}), camera);
  EXPECT_GT(drawnTotal, 40u);
  EXPECT_GT(cutTotal, 40u) << "the half past the edge is left out";
}

TEST_F(ParticleLooks, ABurstOutOfView) {
  Camera* camera = MakeCamera();
  // In 0.9 s a particle falls at most about 5 units (2.7 by speed, 1.6 by gravity, 0.4 by radius),
  // so from 30 up it never comes into view.
  ExpectDrawnAsPlain(Burst({0, 30, 0}), camera);
  EXPECT_EQ(drawnTotal, 0u);
  EXPECT_GT(cutTotal, 40u);
}

TEST_F(ParticleLooks, ColourKeysChangedWhileItPlaysShowAtOnce) {
  Camera* camera = MakeCamera();
  // Starts at 1 because Burst already plays with set 0, and swapping in the same keys would show
  // nothing.
  for (size_t set = 1; set < kKeySets.size(); ++set) {
    SCOPED_TRACE(::testing::Message() << "key set " << set);
    ParticleSystem* ps = Burst({0, 0, 0});
    ExpectDrawnAsPlain(ps, camera, &kKeySets[set]);
    // The check collects particle items from the whole frame, so the finished system is switched
    // off before the next burst is made in the same scene.
    ps->gameObject()->SetActive(false);
  }
}

}  // namespace
