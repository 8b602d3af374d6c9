#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/particle_system.h"
#include "platform/render_registry.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "support/counts_destruction.h"
#include "support/engine_fixture.h"

namespace {

class LateRelease : public EngineTest {
 protected:
  LateRelease() {
    camera = Make("Camera")->AddComponent<Camera>();
    camera->transform().localPosition = {0, 0, -10};
  }
  // A dead chip's picture, particles and animation player, as a blast leaves them.
  GameObject* PlainPiece(const std::string& sprite) {
    GameObject* o = Make(sprite);
    o->AddComponent<SpriteRenderer>()->sprite = sprite;
    o->AddComponent<ParticleSystem>()->Play();
    o->AddComponent<Animation>();
    return o;
  }
  int Drawn(const std::string& sprite) {
    int n = 0;
    for (const DrawItem& item : driver.backend().lastFrame().drawList)
      n += item.kind == DrawItem::Kind::Sprite && item.sprite == sprite;
    return n;
  }
  static size_t Registered() {
    RenderRegistry& registry = *RenderRegistry::Current();
    return registry.renderers.items().size() + registry.particleSystems.items().size();
  }

  Camera* camera;
};

// Classes derived from the plain ones, and the game's own, run their
// destructors in the frame that destroyed them.
TEST_F(LateRelease, OtherClassesAreReleasedInTheirFrame) {
  int destroyed = 0;
  for (int i = 0; i < 100; ++i) {
    GameObject* o = Make("Piece");
    o->AddComponent<CountsDestruction<SpriteRenderer>>(&destroyed);
    o->AddComponent<CountsDestruction<ParticleSystem>>(&destroyed);
    o->AddComponent<CountsDestruction<Animation>>(&destroyed);
    o->AddComponent<CountsDestruction<Component>>(&destroyed);
    scene().Destroy(o);
  }
  Step();
  EXPECT_EQ(destroyed, 400);
}

// Dead pictures and particle systems waiting for their memory to go are never
// drawn, and all are gone from the registry within the frames the bound allows,
// also while new ones keep dying.
TEST_F(LateRelease, ThePlainDeadAreNeverDrawnAndAllGoWithinTheBound) {
  PlainPiece("alive");
  const size_t living = Registered();
  std::vector<Ref<GameObject>> dead;
  auto blast = [&](int pieces) {
    for (int i = 0; i < pieces; ++i) {
      GameObject* o = PlainPiece("dead");
      dead.emplace_back(o);
      scene().Destroy(o);
    }
  };
  size_t pending = 0;
  for (int blastPieces : {150, 40, 0, 90}) {
    blast(blastPieces);
    Step();
    pending += 3 * static_cast<size_t>(blastPieces);  // a picture, particles, an animation player
    const size_t frames = pending / Scene::kLateReleasesPerFrame + 1;
    for (size_t frame = 0; frame < frames; ++frame) {
      EXPECT_EQ(Drawn("dead"), 0);
      EXPECT_EQ(Drawn("alive"), 1);
      Step();
    }
    for (const Ref<GameObject>& o : dead) EXPECT_FALSE(o);
    EXPECT_EQ(Registered(), living);
    pending = 0;
  }
  // The scene goes with dead still waiting: they are released with it.
  blast(200);
  Step();
}

}  // namespace
