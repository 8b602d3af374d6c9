#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "support/engine_fixture.h"

namespace {

// Writes its tag each Update, so the order of the walk shows.
class Tagged : public Component {
 public:
  Tagged(std::vector<int>* log, int tag) : log_(log), tag(tag) {}
  void Update() override { log_->push_back(tag); }
  std::vector<int>* log_;
  int tag;
};

using SceneChurn = EngineTest;

// A blast's worth of objects made and destroyed in some frames and nothing in
// others: however the scene closes the gaps it leaves, every walk and lookup
// keeps creation order and finds only the living.
TEST_F(SceneChurn, OrderHoldsWhileObjectsComeAndGoByTheHundred) {
  std::vector<int> updates;
  std::vector<GameObject*> live;
  GameObject* board = Make("Board");
  int next = 0;
  auto make = [&] {
    GameObject* o = Make("Piece" + std::to_string(next), board);
    o->AddComponent<Tagged>(&updates, next++);
    Make("Glow", o)->AddComponent<Tagged>(&updates, -1);
    live.push_back(o);
  };
  for (int i = 0; i < 300; ++i) make();
  for (int frame = 0; frame < 40; ++frame) {
    // Busy frames destroy every other piece and refill; quiet frames do nothing.
    if (frame % 4 < 2) {
      std::vector<GameObject*> kept;
      for (size_t i = 0; i < live.size(); ++i)
        if ((i + static_cast<size_t>(frame)) % 2 == 0)
          scene().Destroy(live[i]);
        else
          kept.push_back(live[i]);
      live = kept;
      while (live.size() < 300) make();
    }
    Step();
    updates.clear();
    Step();
    std::vector<int> expected;
    for (GameObject* o : live) expected.push_back(o->GetComponent<Tagged>()->tag);
    std::vector<int> seen;
    for (int tag : updates)
      if (tag >= 0) seen.push_back(tag);
    ASSERT_EQ(seen, expected) << "frame " << frame;
    EXPECT_EQ(std::count(updates.begin(), updates.end(), -1), 300);
    std::vector<int> found;
    for (Tagged* t : scene().FindObjectsOfType<Tagged>())
      if (t->tag >= 0) found.push_back(t->tag);
    ASSERT_EQ(found, expected) << "frame " << frame;
    ASSERT_EQ(board->children(), live) << "frame " << frame;
    EXPECT_EQ(scene().objectCount(), 1u + 2 * live.size());
    EXPECT_EQ(scene().Find("Piece" + std::to_string(expected.front())), live.front());
  }
}

// Children leave from anywhere among their siblings; the rest keep their order.
TEST_F(SceneChurn, ChildrenLeaveFromAnywhereAmongTheirSiblings) {
  GameObject* parent = Make("Parent");
  GameObject* elsewhere = Make("Elsewhere");
  std::vector<GameObject*> children;
  for (int i = 0; i < 8; ++i) children.push_back(Make("C" + std::to_string(i), parent));
  scene().Destroy(children[0]);
  scene().DestroyImmediate(children[7]);
  children[3]->SetParent(elsewhere);
  scene().Destroy(children[5]);
  Step();
  EXPECT_EQ(parent->children(),
            (std::vector<GameObject*>{children[1], children[2], children[4], children[6]}));
  EXPECT_EQ(elsewhere->children(), (std::vector<GameObject*>{children[3]}));
}

// A new object may be given the memory of one destroyed before it: links to
// the old one still read as empty, and the new one is whole.
TEST_F(SceneChurn, LinksToADestroyedObjectStayEmptyWhenItsMemoryIsReused) {
  std::vector<int> updates;
  std::vector<Ref<GameObject>> gone;
  std::vector<Ref<Tagged>> goneParts;
  for (int i = 0; i < 50; ++i) {
    GameObject* o = Make("Old");
    goneParts.emplace_back(o->AddComponent<Tagged>(&updates, i));
    gone.emplace_back(o);
    scene().Destroy(o);
  }
  // Found until the frame ends; the lookup keeps a list of the kind from now on.
  EXPECT_EQ(scene().FindObjectsOfType<Tagged>().size(), gone.size());
  Step();
  std::vector<GameObject*> made;
  for (int i = 0; i < 50; ++i) {
    GameObject* o = Make("New");
    o->AddComponent<Tagged>(&updates, 100 + i);
    made.push_back(o);
  }
  for (size_t i = 0; i < gone.size(); ++i) {
    EXPECT_FALSE(gone[i]) << i;
    EXPECT_EQ(goneParts[i].get(), nullptr) << i;
  }
  // A lookup finds each new one once, even where it took an old one's memory.
  std::vector<int> found;
  for (Tagged* t : scene().FindObjectsOfType<Tagged>()) found.push_back(t->tag);
  std::vector<int> madeTags;
  for (int i = 0; i < 50; ++i) madeTags.push_back(100 + i);
  EXPECT_EQ(found, madeTags);
  Step();
  updates.clear();
  Step();
  ASSERT_EQ(updates.size(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(updates[i], 100 + static_cast<int>(i));
    EXPECT_TRUE(Ref<GameObject>(made[i]));
    EXPECT_EQ(made[i]->name, "New");
  }
}

}  // namespace
