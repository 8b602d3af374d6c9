#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/scene.h"
#include "support/engine_fixture.h"

namespace {

using Lifecycle = EngineTest;

TEST_F(Lifecycle, AwakeAndEnableRunAtCreationStartBeforeFirstUpdate) {
  Journal& j = journal;
  GameObject* a = Make("A");
  a->AddComponent<JournalComponent>(&j, "A");
  EXPECT_EQ(j.entries, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  Step();
  EXPECT_EQ(j.entries, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update",
                                                 "A.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
  Journal& j = journal;
  GameObject* a = Make("A", nullptr, false);
  a->AddComponent<JournalComponent>(&j, "A");
  Step();
  EXPECT_TRUE(j.entries.empty());
  a->SetActive(true);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  a->SetActive(false);
  EXPECT_TRUE(j.Has("A.OnDisable"));
  a->SetActive(true);
  EXPECT_EQ(j.Count("A.Awake"), 1);
  EXPECT_EQ(j.Count("A.OnEnable"), 2);
}

// An object made during an update starts on the next frame, not in the middle of this one.
class Spawner : public Component {
 public:
  explicit Spawner(Journal* j) : j_(j) {}
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    GameObject::Create("Child")->AddComponent<JournalComponent>(j_, "C");
  }
  Journal* j_;
  bool spawned_ = false;
};

TEST_F(Lifecycle, ObjectsMadeDuringUpdateStartNextFrame) {
  Journal& j = journal;
  Make("S")->AddComponent<Spawner>(&j);
  Step();
  EXPECT_TRUE(j.Has("C.Awake"));
  EXPECT_FALSE(j.Has("C.Start"));
  EXPECT_FALSE(j.Has("C.Update"));
  Step();
  EXPECT_TRUE(j.Has("C.Start"));
  EXPECT_TRUE(j.Has("C.Update"));
}

TEST_F(Lifecycle, UpdatesRunInCreationOrderAndSkipDisabled) {
  Journal& j = journal;
  auto* a = Make("A")->AddComponent<JournalComponent>(&j, "A");
  Make("B")->AddComponent<JournalComponent>(&j, "B");
  Step();
  j.entries.clear();
  Step();
  EXPECT_EQ(j.entries,
            (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
  a->SetEnabled(false);
  EXPECT_EQ(j.entries.back(), "A.OnDisable");
  j.entries.clear();
  Step();
  EXPECT_EQ(j.entries, (std::vector<std::string>{"B.Update", "B.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildren) {
  Journal& j = journal;
  GameObject* parent = Make("P");
  GameObject* child = Make("C", parent);
  child->AddComponent<JournalComponent>(&j, "C");
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(j.Has("C.OnDisable"));
  EXPECT_EQ(scene().Find("C"), nullptr);
  j.entries.clear();
  Step();
  EXPECT_TRUE(j.entries.empty());
}

// Notes what isActiveAndEnabled says while its own OnEnable and OnDisable run.
class SwitchProbe : public Component {
 public:
  void OnEnable() override { seenOnEnable.push_back(isActiveAndEnabled()); }
  void OnDisable() override { seenOnDisable.push_back(isActiveAndEnabled()); }
  std::vector<bool> seenOnEnable, seenOnDisable;
};

// Enabled and every object up the chain switched on, worked out afresh.
bool ActiveAndEnabledAfresh(const Component& c) {
  if (!c.enabled()) return false;
  for (const GameObject* o = c.gameObject(); o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

// The answer a component keeps must follow every switch of its own, of its
// object and of any object above it, every move to another parent and every
// component added to an object that is off, as a fresh walk up the chain says.
TEST_F(Lifecycle, ActiveAndEnabledFollowsEverySwitchUpTheChain) {
  std::vector<GameObject*> objects{Make("Root")};
  std::vector<SwitchProbe*> probes;
  std::mt19937 random(11);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int step = 0; step < 600; ++step) {
    GameObject* o = objects[pick(objects.size())];
    switch (pick(6)) {
      case 0:
        objects.push_back(Make("O" + std::to_string(step), o, pick(3) != 0));
        break;
      case 1:
        probes.push_back(o->AddComponent<SwitchProbe>());
        break;
      case 2:
      case 3:
        o->SetActive(!o->activeSelf());
        break;
      case 4:
        if (!probes.empty()) {
          SwitchProbe* p = probes[pick(probes.size())];
          p->SetEnabled(!p->enabled());
        }
        break;
      case 5: {
        // Anywhere but under itself; sometimes to the top.
        GameObject* to = pick(4) == 0 ? nullptr : objects[pick(objects.size())];
        for (GameObject* up = to; up; up = up->parent())
          if (up == o) to = nullptr;
        o->SetParent(to);
        break;
      }
    }
    for (const SwitchProbe* p : probes)
      ASSERT_EQ(p->isActiveAndEnabled(), ActiveAndEnabledAfresh(*p))
          << "step " << step << ", object " << p->gameObject()->name;
  }
  for (const SwitchProbe* p : probes) {
    for (bool seen : p->seenOnEnable) EXPECT_TRUE(seen);
    for (bool seen : p->seenOnDisable) EXPECT_FALSE(seen);
  }
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  Journal& j = journal;
  GameObject* parent = Make("Doomed");
  GameObject* child = Make("DoomedChild", parent);
  auto* c = child->AddComponent<JournalComponent>(&j, "C");
  Ref<GameObject> parentRef(parent);
  Ref<JournalComponent> childRef(c);
  Step();
  scene().Destroy(parent);
  // Until the frame ends the object still works and is found by name.
  EXPECT_EQ(scene().Find("Doomed"), parent);
  EXPECT_TRUE(parentRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(j.Has("C.OnDestroy"));
  j.entries.clear();
  Step();
  EXPECT_TRUE(j.Has("C.Update")) << "the destroyed object still updates in its last frame";
  EXPECT_TRUE(j.Has("C.OnDisable"));
  EXPECT_TRUE(j.Has("C.OnDestroy"));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene().Find("Doomed"), nullptr);
  EXPECT_EQ(scene().Find("DoomedChild"), nullptr);
}

TEST_F(Lifecycle, DestroyedChildLeavesItsParent) {
  GameObject* parent = Make("P");
  GameObject* child = Make("C", parent);
  scene().Destroy(child);
  EXPECT_EQ(parent->children().size(), 1u);
  Step();
  EXPECT_TRUE(parent->children().empty());
}

// Answers only "OnHit".
class HitCounter : public Component {
 public:
  bool OnMessage(std::string_view name) override {
    if (name != "OnHit") return false;
    ++hits;
    return true;
  }
  int hits = 0;
};
class Deaf : public Component {};

TEST_F(Lifecycle, MessagesReachEveryComponentThatAnswers) {
  GameObject* o = Make("O");
  auto* first = o->AddComponent<HitCounter>();
  o->AddComponent<Deaf>();
  auto* second = o->AddComponent<HitCounter>();
  EXPECT_TRUE(o->SendMessage("OnHit"));
  EXPECT_EQ(first->hits, 1);
  EXPECT_EQ(second->hits, 1);
  EXPECT_FALSE(o->SendMessage("Unknown")) << "a name nobody answers is no error";
  EXPECT_EQ(first->hits, 1);
}

TEST_F(Lifecycle, LookupsFindComponentsAndObjects) {
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root);
  GameObject* b = Make("B", a);
  a->AddComponent<HitCounter>();
  b->AddComponent<HitCounter>();
  b->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<HitCounter>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<HitCounter>(true).size(), 2u);
  EXPECT_EQ(scene().FindObjectsOfType<HitCounter>().size(), 1u);
  EXPECT_EQ(a->GetComponent<Deaf>(), nullptr);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
}

// A kind with a sub-kind, for lookups that must follow the scene as it changes.
class LoudCounter : public HitCounter {};

TEST_F(Lifecycle, KindLookupsFollowCreationAndDestructionAfterTheFirstLookup) {
  auto names = [&] {
    std::vector<std::string> found;
    for (HitCounter* c : scene().FindObjectsOfType<HitCounter>())
      found.push_back(c->gameObject()->name);
    return found;
  };
  GameObject* a = Make("A");
  a->AddComponent<HitCounter>();
  Make("Quiet")->AddComponent<Deaf>();
  EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
  // Made after the first lookup: a sub-kind counts, creation order holds.
  GameObject* b = Make("B");
  b->AddComponent<LoudCounter>();
  GameObject* c = Make("C");
  c->AddComponent<HitCounter>();
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(scene().FindObjectsOfType<LoudCounter>().size(), 1u);
  // A destroyed object is found until the frame ends; an immediate one goes at once.
  scene().Destroy(a);
  scene().DestroyImmediate(c);
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));
  Step();
  EXPECT_EQ(names(), (std::vector<std::string>{"B"}));
  // A removed component goes, the object stays; an inactive one is found only when asked.
  b->SetActive(false);
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(scene().FindObjectsOfType<HitCounter>(true).size(), 1u);
  b->SetActive(true);
  scene().Destroy(b->GetComponent<LoudCounter>());
  Step();
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(scene().FindObjectOfType<HitCounter>(), nullptr);
  GameObject* d = Make("D");
  d->AddComponent<HitCounter>();
  EXPECT_EQ(scene().FindObjectOfType<HitCounter>()->gameObject(), d);
}

// Components waiting for their object or themselves to be switched on start
// once they are, in the order they were added, whatever order they were switched on in.
TEST_F(Lifecycle, WaitingComponentsStartInCreationOrderOnceSwitchedOn) {
  Journal& j = journal;
  GameObject* a = Make("A", nullptr, false);
  a->AddComponent<JournalComponent>(&j, "A");
  auto* b = Make("B")->AddComponent<JournalComponent>(&j, "B");
  b->SetEnabled(false);
  GameObject* c = Make("C", nullptr, false);
  c->AddComponent<JournalComponent>(&j, "C");
  Step(3);
  EXPECT_FALSE(j.Has("A.Start") || j.Has("B.Start") || j.Has("C.Start"));
  c->SetActive(true);
  b->SetEnabled(true);
  Make("D")->AddComponent<JournalComponent>(&j, "D");
  j.entries.clear();
  Step();
  std::vector<std::string> starts;
  for (const std::string& e : j.entries)
    if (e.ends_with(".Start")) starts.push_back(e);
  EXPECT_EQ(starts, (std::vector<std::string>{"B.Start", "C.Start", "D.Start"}));
  a->SetActive(true);
  Step();
  EXPECT_EQ(j.Count("A.Start"), 1);
  EXPECT_EQ(j.Count("B.Start"), 1);
}

TEST_F(Lifecycle, WorldPositionStaysWhenReparented) {
  GameObject* parent = Make("P");
  parent->transform().localPosition = {2, 3, 0};
  parent->transform().localScale = {2, 2, 1};
  GameObject* child = Make("C");
  child->transform().SetPosition({5, 5, 0});
  child->SetParent(parent);
  EXPECT_FLOAT_EQ(child->transform().position().x, 5);
  EXPECT_FLOAT_EQ(child->transform().position().y, 5);
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 1.5f);
  parent->transform().localPosition = {0, 0, 0};
  EXPECT_FLOAT_EQ(child->transform().position().x, 3);
}

// Records the phase of each call in one frame.
class PhaseProbe : public Component {
 public:
  explicit PhaseProbe(Journal* j) : j_(j) {}
  void Start() override {
    j_->Add("Start");
    StartRoutine(Probe());
  }
  void Update() override { j_->Add("Update"); }
  void LateUpdate() override { j_->Add("LateUpdate"); }
  void OnDestroy() override { j_->Add("Destroy"); }
  Routine Probe() {
    for (;;) {
      co_await NextFrame{};
      j_->Add("Routine");
    }
  }
  Journal* j_;
};

TEST_F(Lifecycle, FrameRunsItsPhasesInTheFixedOrder) {
  Journal& j = journal;
  auto* probe = Make("P")->AddComponent<PhaseProbe>(&j);
  Step();
  j.entries.clear();
  Step();
  scene().Destroy(probe->gameObject());
  EXPECT_EQ(j.entries, (std::vector<std::string>{"Update", "Routine", "LateUpdate"}));
  j.entries.clear();
  Step();
  EXPECT_EQ(j.entries, (std::vector<std::string>{"Update", "Routine", "LateUpdate", "Destroy"}));
}

}  // namespace

namespace {

// Update inherited from an intermediate base still runs; LateUpdate it never overrode is skipped.
class TickingBase : public Component {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};
class TickingLeaf : public TickingBase {};

TEST_F(Lifecycle, InheritedFrameHooksStillRun) {
  auto* leaf = Make("Leaf")->AddComponent<TickingLeaf>();
  Step(3);
  EXPECT_EQ(leaf->ticks, 3);
}

}  // namespace

namespace {

// The scene announces its teardown once, when its engine ends, after its
// objects are gone, with the engine and its scene still there to look at.
TEST(SceneTearDown, IsAnnouncedOnceAfterEveryObjectIsDestroyed) {
  Journal j;
  Event<>::Subscription kept;
  {
    HeadlessDriver driver;
    Scene& scene = driver.scene();
    GameObject* manager = scene.CreateGameObject("Manager");
    manager->AddComponent<JournalComponent>(&j, "Manager");
    scene.CreateGameObject("Child", manager)->AddComponent<JournalComponent>(&j, "Child");
    driver.Step();
    j.entries.clear();
    kept = scene.onTearDown.Add([&j] {
      const Scene& current = Engine::Current().scene();
      j.Add("TearDown with " + std::to_string(current.objectCount()) + " objects");
      if (GameObject::Find("Manager")) j.Add("Manager still found");
    });
  }
  EXPECT_EQ(j.entries,
            (std::vector<std::string>{"Manager.OnDisable", "Child.OnDisable", "Manager.OnDestroy",
                                      "Child.OnDestroy", "TearDown with 0 objects"}));
  EXPECT_FALSE(kept.active()) << "the event went with its scene";
}

}  // namespace
