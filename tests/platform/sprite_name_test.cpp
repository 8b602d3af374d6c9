/*
 * Checks that a picture name is kept once in a table and compared as a handle, and that components
 * draw under the name they hold in that frame. Two tests work on SpriteName alone. The fixture
 * puts a camera and a canvas in the scene, steps the engine and reads the names back from the
 * backend's last draw list. The last test runs a driver of its own, so that the scene can be torn
 * down while a copy of its draw list is kept.
 */
#include "platform/sprite_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/particle_system.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_image.h"
#include "support/engine_fixture.h"

namespace {

TEST(SpriteNameTest, TheSameNameGivesTheSameHandle) {
  // Built at run time, so no two come from one literal.
  const std::string seed = std::string("seed_") + std::to_string(7);
  const SpriteName a(seed), b(std::string_view("seed_7")), other("seed_8");
  // Taken once seed_7 and seed_8 are both in the table, so the lookup below must leave the count
  // as it is.
  const size_t names = SpriteName::TableSize();
  EXPECT_EQ(a, b);
  EXPECT_EQ(&a.str(), &b.str()) << "one copy of the name for the run";
  EXPECT_EQ(SpriteName(seed), a);
  EXPECT_EQ(SpriteName::TableSize(), names) << "looking a name up again adds nothing";
  EXPECT_FALSE(a == other);
  EXPECT_EQ(a, "seed_7");
  EXPECT_EQ(a.view(), "seed_7");
  // A mere prefix must not match: the comparison covers the whole text.
  EXPECT_FALSE(a == "seed_");
  EXPECT_FALSE(a.empty());

  const SpriteName none, blank("");
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none, blank) << "an empty name is a plain rectangle however it is made";
  EXPECT_EQ(none, "");
  EXPECT_FALSE(none == a);
}

TEST(SpriteNameTest, FollowingANameChangesTheHandleOnlyWhenTheNameDoes) {
  SpriteName kept;
  kept.Follow("chip_red");
  EXPECT_EQ(kept, SpriteName("chip_red"));
  // The address of the stored text stands for the handle: following the same name, built anew,
  // must leave it where it is.
  const std::string* held = &kept.str();
  kept.Follow(std::string("chip_") + "red");
  EXPECT_EQ(&kept.str(), held);
  kept.Follow("chip_blue");
  EXPECT_EQ(kept, "chip_blue");
  kept.Follow("");
  EXPECT_TRUE(kept.empty());
}

// A world camera of half-height 5 over the headless screen, and a canvas.
class RenamedPictureTest : public EngineTest {
 protected:
  RenamedPictureTest() {
    auto* camera = Make("Camera")->AddComponent<Camera>();
    camera->transform().localPosition = {0, 0, -10};
    camera->orthographicSize = 5;
    hud = Make("Hud");
    hud->AddComponent<Canvas>();
  }
  // The names of this frame's pictures of `kind`.
  std::vector<SpriteName> Drawn(DrawItem::Kind kind) {
    std::vector<SpriteName> names;
    for (const DrawItem& item : driver.backend().lastFrame().drawList)
      if (item.kind == kind) names.push_back(item.sprite);
    return names;
  }
  GameObject* hud;
};

// Each picture-drawing component, with a way to rename its picture.
struct RenamedCase {
  const char* what;
  DrawItem::Kind kind;
  // Adds the component to the object and returns a setter that holds a plain pointer to it, so the
  // setter must not be called once the object is destroyed.
  std::function<std::function<void(const std::string&)>(GameObject*)> make;
};

TEST_F(RenamedPictureTest, ARenamedPictureIsDrawnUnderItsNewNameTheFrameAfter) {
  const RenamedCase cases[] = {
      {"sprite", DrawItem::Kind::Sprite,
       [](GameObject* o) -> std::function<void(const std::string&)> {
         auto* sprite = o->AddComponent<SpriteRenderer>();
         return [sprite](const std::string& name) { sprite->sprite = name; };
       }},
      {"particles", DrawItem::Kind::Particle,
       [](GameObject* o) -> std::function<void(const std::string&)> {
         auto* particles = o->AddComponent<ParticleSystem>();
         particles->playOnAwake = false;
         // With a lifetime of 100 and no speed, the three particles emitted here outlast the few
         // steps of the case, so the number of pictures can be compared before and after a
         // renaming.
         particles->startLifetime = {100, 100};
         particles->startSpeed = {0, 0};
         particles->Emit(3);
         return [particles](const std::string& name) { particles->sprite = name; };
       }},
      {"interface image", DrawItem::Kind::UIImage,
       [](GameObject* o) -> std::function<void(const std::string&)> {
         o->AddComponent<RectTransform>()->sizeDelta = {100, 100};
         auto* image = o->AddComponent<UIImage>();
         return [image](const std::string& name) { image->sprite = name; };
       }},
  };
  for (const RenamedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The interface image has to sit under the canvas; the other two kinds stand in the world with
    // no parent.
    GameObject* object = Make(c.what, c.kind == DrawItem::Kind::UIImage ? hud : nullptr);
    auto rename = c.make(object);
    rename("seed_sprout");
    Step();
    // Copied out, so the first frame's names can still be compared after later steps have replaced
    // the draw list.
    const std::vector<SpriteName> first = Drawn(c.kind);
    ASSERT_FALSE(first.empty());
    for (const SpriteName& name : first) EXPECT_EQ(name, "seed_sprout");

    rename("seed_bloom");
    Step();
    const std::vector<SpriteName> renamed = Drawn(c.kind);
    ASSERT_EQ(renamed.size(), first.size());
    for (const SpriteName& name : renamed) EXPECT_EQ(name, "seed_bloom");

    rename("");
    Step();
    for (const SpriteName& name : Drawn(c.kind)) EXPECT_TRUE(name.empty()) << "a plain rectangle";

    // Back to the first name from newly joined text: it must equal the handle kept from the first
    // frame.
    rename(std::string("seed_") + "sprout");
    Step();
    for (const SpriteName& name : Drawn(c.kind)) EXPECT_EQ(name, first.front());
    scene().Destroy(object);
    Step();
  }
}

// A list kept from a scene that is gone still reads its pictures' names: the
// renderers, their names and the scene's shared state are gone with it.
TEST(SpriteNameTest, NamesOutliveTheSceneThatDrewThem) {
  std::vector<DrawItem> kept;
  {
    HeadlessDriver driver;
    ClearSharedStateWhenTornDown(driver.scene());
    auto* camera = driver.scene().CreateGameObject("Camera")->AddComponent<Camera>();
    camera->transform().localPosition = {0, 0, -10};
    auto* sprite = driver.scene().CreateGameObject("Seed")->AddComponent<SpriteRenderer>();
    sprite->sprite = std::string("seed_") + "only_in_this_scene_and_longer_than_a_short_string";
    driver.Step();
    // A copy of the items, since the backend that holds the list ends with the driver at the close
    // of this block.
    kept = driver.backend().lastFrame().drawList;
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back().sprite, "seed_only_in_this_scene_and_longer_than_a_short_string");
  EXPECT_EQ(kept.back().sprite,
            SpriteName("seed_only_in_this_scene_and_longer_than_a_short_string"));
}

}  // namespace
