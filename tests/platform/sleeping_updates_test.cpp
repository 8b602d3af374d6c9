#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "support/engine_fixture.h"

namespace {

// Writes its tag on each Update and goes to sleep when told to.
class Sleeper : public JournalComponent {
 public:
  using JournalComponent::JournalComponent;
  void Update() override {
    JournalComponent::Update();
    if (sleepNow) SleepUpdates();
    sleepNow = false;
  }
  bool sleepNow = false;
};

// Wakes the sleepers it is given during its own Update, once.
class Waker : public JournalComponent {
 public:
  using JournalComponent::JournalComponent;
  void Update() override {
    JournalComponent::Update();
    for (Component* c : toWake) c->WakeUpdates();
    toWake.clear();
  }
  std::vector<Component*> toWake;
};

std::vector<std::string> Updates(const Journal& j) {
  std::vector<std::string> found;
  for (const std::string& e : j.entries)
    if (e.ends_with(".Update")) found.push_back(e.substr(0, e.size() - 7));
  return found;
}

class SleepingUpdates : public EngineTest {
 protected:
  void WakeAroundTheWaker(Journal& j, int count);
};

// Sleepers made before and after a waker, all put to sleep, then woken by it
// during its Update: those after it run in this frame in their turn, those
// before it from the next, each once, whatever order they were woken in.
void SleepingUpdates::WakeAroundTheWaker(Journal& j, int count) {
  std::vector<Sleeper*> before, after;
  for (int i = 0; i < count; ++i)
    before.push_back(Make("B")->AddComponent<Sleeper>(&j, "b" + std::to_string(i)));
  auto* waker = Make("W")->AddComponent<Waker>(&j, "W");
  for (int i = 0; i < count; ++i)
    after.push_back(Make("A")->AddComponent<Sleeper>(&j, "a" + std::to_string(i)));
  for (Sleeper* s : before) s->sleepNow = true;
  for (Sleeper* s : after) s->sleepNow = true;
  Step();
  j.entries.clear();
  Step();
  EXPECT_EQ(Updates(j), (std::vector<std::string>{"W"})) << "asleep, they are left out";
  // Woken in a muddled order; they still run in creation order.
  for (int i = count - 1; i >= 0; --i) waker->toWake.push_back(after[static_cast<size_t>(i)]);
  for (Sleeper* s : before) waker->toWake.push_back(s);
  j.entries.clear();
  Step();
  std::vector<std::string> expected{"W"};
  for (int i = 0; i < count; ++i) expected.push_back("a" + std::to_string(i));
  EXPECT_EQ(Updates(j), expected) << "those whose turn is still to come run now";
  j.entries.clear();
  Step();
  expected.clear();
  for (int i = 0; i < count; ++i) expected.push_back("b" + std::to_string(i));
  expected.push_back("W");
  for (int i = 0; i < count; ++i) expected.push_back("a" + std::to_string(i));
  EXPECT_EQ(Updates(j), expected) << "every one once, in creation order";
}

TEST_F(SleepingUpdates, WokenDuringTheWalkRunInTheirTurnIfStillToCome) {
  for (int count : {1, 3, 100}) {
    SCOPED_TRACE(count);
    Journal j;
    WakeAroundTheWaker(j, count);
    for (GameObject* o : scene().Objects()) scene().Destroy(o);
    Step();
  }
}

TEST_F(SleepingUpdates, SleepingInItsOwnUpdateLeavesTheOthersTheirTurn) {
  Journal& j = journal;
  auto* a = Make("A")->AddComponent<Sleeper>(&j, "A");
  auto* b = Make("B")->AddComponent<Sleeper>(&j, "B");
  Make("C")->AddComponent<Sleeper>(&j, "C");
  b->sleepNow = true;
  Step();
  EXPECT_EQ(Updates(j), (std::vector<std::string>{"A", "B", "C"}));
  j.entries.clear();
  a->sleepNow = true;
  Step();
  EXPECT_EQ(Updates(j), (std::vector<std::string>{"A", "C"}));
  EXPECT_TRUE(a->updatesAsleep());
  b->WakeUpdates();
  b->WakeUpdates();
  j.entries.clear();
  Step();
  EXPECT_EQ(Updates(j), (std::vector<std::string>{"B", "C"})) << "woken twice, it runs once";
}

TEST_F(SleepingUpdates, ADisabledOrDestroyedSleeperStaysOutWhenWoken) {
  Journal& j = journal;
  auto* gone = Make("G")->AddComponent<Sleeper>(&j, "G");
  auto* off = Make("O")->AddComponent<Sleeper>(&j, "O");
  gone->sleepNow = true;
  off->sleepNow = true;
  Step();
  // Woken after it was destroyed (its memory lasts to the end of the frame).
  scene().DestroyImmediate(gone->gameObject());
  gone->WakeUpdates();
  off->SetEnabled(false);
  off->WakeUpdates();
  j.entries.clear();
  Step();
  EXPECT_TRUE(Updates(j).empty());
  off->SetEnabled(true);
  Step();
  EXPECT_EQ(Updates(j), (std::vector<std::string>{"O"}));
}

// Switches on the components it is given when it starts.
class Switcher : public JournalComponent {
 public:
  using JournalComponent::JournalComponent;
  void Start() override {
    JournalComponent::Start();
    for (Component* c : toEnable) c->SetEnabled(true);
  }
  std::vector<Component*> toEnable;
};

// A component switched on by a Start while the dormant are being looked at
// starts in the same phase when its turn is still to come, else in the next.
TEST_F(SleepingUpdates, DormantSwitchedOnByAStartJoinTheirPhaseIfTheirTurnIsToCome) {
  Journal& j = journal;
  auto* early = Make("E")->AddComponent<JournalComponent>(&j, "E");
  auto* switcher = Make("S")->AddComponent<Switcher>(&j, "S");
  auto* late = Make("L")->AddComponent<JournalComponent>(&j, "L");
  for (Component* c : std::vector<Component*>{early, switcher, late}) c->SetEnabled(false);
  Step(2);
  switcher->toEnable = {late, early};
  switcher->SetEnabled(true);
  j.entries.clear();
  Step();
  EXPECT_TRUE(j.Has("S.Start"));
  EXPECT_TRUE(j.Has("L.Start")) << "its turn came after the switcher's";
  EXPECT_FALSE(j.Has("E.Start"));
  Step();
  EXPECT_EQ(j.Count("E.Start"), 1);
  EXPECT_EQ(j.Count("L.Start"), 1);
}

}  // namespace
