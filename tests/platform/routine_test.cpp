/*
 * Pins down when coroutine routines started on a component run, wait and end. Each test starts
 * small coroutines that report through pointers to the test's own locals, then steps the engine by
 * frames or seconds and checks what has been written. The first step runs inside StartRoutine;
 * later ones run as the engine steps, until the body ends, the routine is stopped or its object
 * goes away. The locals must therefore outlive the stepping. One stress test makes and frees many
 * coroutine frames of different sizes to show that live ones keep their contents.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using Routines = EngineTest;

// Runs whatever routine a test hands it.
class Host : public Component {};

// Two waits split the body into three parts: one at the start and one in each of the next two
// frames.
Routine Steps(std::vector<std::string>* log) {
  log->push_back("first");
  co_await NextFrame{};
  log->push_back("second");
  co_await NextFrame{};
  log->push_back("third");
}

TEST_F(Routines, FirstStepRunsAtOnceThenOneStepPerFrame) {
  std::vector<std::string> log;
  auto* host = Make("H")->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(Steps(&log));
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  Step();
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(h.IsRunning());
  Step();
  EXPECT_EQ(log.size(), 3u);
  // The routine counts as ended in the same step that runs its last line, with no extra frame.
  EXPECT_FALSE(h.IsRunning());
}

Routine WaitGame(float seconds, bool* done) {
  co_await WaitForSeconds{seconds};
  *done = true;
}
Routine WaitReal(float seconds, bool* done) {
  co_await WaitForSecondsRealtime{seconds};
  *done = true;
}

TEST_F(Routines, GameTimeStopsAtTimeScaleZeroRealTimeGoesOn) {
  bool game = false, real = false;
  auto* host = Make("H")->AddComponent<Host>();
  host->StartRoutine(WaitGame(0.5f, &game));
  host->StartRoutine(WaitReal(0.5f, &real));
  Time::SetTimeScale(0);
  // A full second passes in real time but none in game time, so only the realtime wait of 0.5 s
  // can finish.
  StepSeconds(1.0f);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  // Game time starts counting only now: 0.45 s is still short of 0.5 s, and the next 0.1 s brings
  // it to 0.55 s.
  StepSeconds(0.45f);
  EXPECT_FALSE(game);
  StepSeconds(0.1f);
  EXPECT_TRUE(game);
}

TEST_F(Routines, NextFrameWaitsStillRunAtTimeScaleZero) {
  std::vector<std::string> log;
  auto* host = Make("H")->AddComponent<Host>();
  Time::SetTimeScale(0);
  host->StartRoutine(Steps(&log));
  Step(2);
  EXPECT_EQ(log.size(), 3u);
}

// The conditions capture pointers, so each check reads the test's current values and not those at
// the start.
Routine UntilThenWhile(int* counter, bool* flag, std::vector<std::string>* log) {
  co_await WaitUntil{[counter] { return *counter >= 3; }};
  log->push_back("until");
  co_await WaitWhile{[flag] { return *flag; }};
  log->push_back("while");
}

TEST_F(Routines, UntilAndWhileAreCheckedFromTheNextFrame) {
  int counter = 3;
  bool flag = true;
  std::vector<std::string> log;
  auto* host = Make("H")->AddComponent<Host>();
  host->StartRoutine(UntilThenWhile(&counter, &flag, &log));
  EXPECT_TRUE(log.empty()) << "a condition that already holds still waits for the next frame";
  Step();
  EXPECT_EQ(log, std::vector<std::string>{"until"});
  // The flag is still true, so three more frames must add nothing; clearing it lets the next step
  // log the second entry.
  Step(3);
  EXPECT_EQ(log.size(), 1u);
  flag = false;
  Step();
  EXPECT_EQ(log.size(), 2u);
}

Routine Inner(std::vector<std::string>* log) {
  log->push_back("inner start");
  co_await NextFrame{};
  log->push_back("inner end");
}
Routine Outer(std::vector<std::string>* log) {
  log->push_back("outer start");
  // The inner routine starts within the same step, and the parent resumes in the step where it
  // ends, so nesting costs no frames of its own.
  co_await Inner(log);
  log->push_back("outer end");
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  std::vector<std::string> log;
  auto* host = Make("H")->AddComponent<Host>();
  host->StartRoutine(Outer(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

Routine WaitOther(RoutineHandle other, bool* done) {
  co_await other;
  *done = true;
}

TEST_F(Routines, WaitingForAnotherRoutinesEnd) {
  std::vector<std::string> log;
  bool done = false;
  auto* host = Make("H")->AddComponent<Host>();
  RoutineHandle steps = host->StartRoutine(Steps(&log));
  // Steps needs two more frames to end, so the waiter must still be waiting after the first and
  // must have gone on by the third.
  host->StartRoutine(WaitOther(steps, &done));
  Step();
  EXPECT_FALSE(done);
  Step();  // Steps ends in this frame, after the waiter was checked
  EXPECT_FALSE(steps.IsRunning());
  Step();
  EXPECT_TRUE(done);
}

// Counts before it waits, so the total is one for the start plus one for each frame it was resumed
// in.
Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

TEST_F(Routines, StopAllRoutinesStopsOnlyTheCallersRoutines) {
  int a = 0, b = 0, c = 0;
  GameObject* o = Make("O");
  auto* first = o->AddComponent<Host>();
  auto* second = o->AddComponent<Host>();
  auto* other = Make("Other")->AddComponent<Host>();
  first->StartRoutine(Forever(&a));
  second->StartRoutine(Forever(&b));
  other->StartRoutine(Forever(&c));
  // Both first and second sit on the same object, which shows that stopping works per component: a
  // stays at its starting 1, while b and c reach 1 + 2 = 3.
  first->StopAllRoutines();
  Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 3);
}

TEST_F(Routines, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
  int a = 0, b = 0, survivor = 0;
  GameObject* parent = Make("P");
  auto* deactivated = Make("Child", parent)->AddComponent<Host>();
  auto* destroyed = Make("D")->AddComponent<Host>();
  auto* other = Make("Other")->AddComponent<Host>();
  RoutineHandle ha = deactivated->StartRoutine(Forever(&a));
  RoutineHandle hb = destroyed->StartRoutine(Forever(&b));
  other->StartRoutine(Forever(&survivor));
  // Deactivating the parent ends the child's routine at once, before any step.
  parent->SetActive(false);
  EXPECT_FALSE(ha.IsRunning());
  // Destroy takes effect during the next step, so b gets one more tick: 1 at the start + 1 = 2.
  // The survivor gets 1 + 1 + 2 = 4.
  scene().Destroy(destroyed->gameObject());
  Step();  // b still runs in the destroying frame
  EXPECT_FALSE(hb.IsRunning());
  Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(survivor, 4);
  parent->SetActive(true);
  Step();
  EXPECT_EQ(a, 1) << "a stopped routine does not come back with its object";
}

// Fills a frame of its own, to be made and freed inside a Holder's life.
template <size_t N>
Routine Scribble(int seed) {
  // The array is used after the wait, so it has to live in the coroutine frame and not on the
  // stack; its size sets the size of the frame.
  std::array<int, N> mine{};
  mine.fill(-seed);
  co_await NextFrame{};
  EXPECT_EQ(mine.back(), -seed);
}

// Keeps `N` values in its frame across `waits` (at least two) nested routines,
// and counts itself in `intact` if none of them changed.
template <size_t N>
Routine Holder(int seed, int waits, int* intact) {
  std::array<int, N> kept{};
  for (size_t i = 0; i < N; ++i) kept[i] = seed + static_cast<int>(i);
  // Each nested routine lasts one frame, so the holder lives for `waits` frames. The sizes 3, 40,
  // 150 and 700 give nested arrays of 2, 21, 76 and 351 values.
  for (int w = 0; w < waits; ++w) co_await Scribble<N / 2 + 1>(seed);
  for (size_t i = 0; i < N; ++i)
    if (kept[i] != seed + static_cast<int>(i)) co_return;
  ++*intact;
}

// The waits range from 2 to 4 and differ between neighbours, so frames are freed in a mixed order:
// seed 100 gives 3, 4, 2 and 3.
void StartHolders(Component* host, int seed, int* intact) {
  host->StartRoutine(Holder<3>(seed, 2 + seed % 3, intact));
  host->StartRoutine(Holder<40>(seed + 1, 2 + (seed + 1) % 3, intact));
  host->StartRoutine(Holder<150>(seed + 2, 2 + (seed + 2) % 3, intact));
  host->StartRoutine(Holder<700>(seed + 3, 2 + (seed + 3) % 3, intact));
}

// Routine frames of many sizes are made and freed every frame, as a cascade
// does, some stopped early with their objects: those that run to their end
// find their own values untouched.
TEST_F(Routines, FramesComingAndGoingLeaveEveryLiveFrameIntact) {
  auto* keeper = Make("Keeper")->AddComponent<Host>();
  int kept = 0, lost = 0, started = 0;
  for (int frame = 0; frame < 30; ++frame) {
    StartHolders(keeper, 100 * frame, &kept);
    // Must match the number of routines StartHolders starts; 30 frames make 120.
    started += 4;
    auto* doomed = Make("Doomed")->AddComponent<Host>();
    StartHolders(doomed, 100 * frame + 50, &lost);
    // The object is gone after this one step, and a holder needs at least two frames, so none of
    // its routines can finish and count itself in `lost`.
    scene().Destroy(doomed->gameObject());
    Step();
  }
  // The longest holder needs four frames, so six more let the last ones finish.
  Step(6);
  EXPECT_EQ(kept, started);
  EXPECT_EQ(lost, 0) << "routines of a destroyed object never reach their end";
}

// Destroys its own object from inside its routine and keeps going until the next wait.
class SelfDestroyer : public Component {
 public:
  Routine Run(int* after) {
    // From here on the body uses only `after`, which is held in the coroutine's frame, and no
    // member of the component.
    gameObject()->scene().DestroyImmediate(gameObject());
    ++*after;
    co_await NextFrame{};
    ++*after;
  }
};

TEST_F(Routines, RoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
  int after = 0;
  auto* s = Make("S")->AddComponent<SelfDestroyer>();
  // The first step runs inside StartRoutine, so the object is already destroyed when the call
  // returns; the test uses only the handle and the counter afterwards.
  RoutineHandle h = s->StartRoutine(s->Run(&after));
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(h.IsRunning());
  Step(2);
  EXPECT_EQ(after, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
  int ticks = 0;
  auto* host = Make("Sleeper", nullptr, false)->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(Forever(&ticks));
  EXPECT_FALSE(h.IsRunning());
  // Zero ticks also show that calling Forever runs none of its body; only an accepted start does.
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(driver.Logged("Sleeper"));
}

Routine Thrower() {
  // The wait moves the throw out of StartRoutine and into the next step, where the test expects
  // it.
  co_await NextFrame{};
  throw std::runtime_error("broken routine");
}

TEST_F(Routines, AnExceptionInARoutineReachesTheStep) {
  auto* host = Make("H")->AddComponent<Host>();
  host->StartRoutine(Thrower());
  EXPECT_THROW(Step(), std::runtime_error);
}

}  // namespace
