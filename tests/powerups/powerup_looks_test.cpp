/*
 * Creates every power-up and effect template and checks that its sprites and particles name
 * pictures the art code can paint. Templates listed in the clip table must also have an Animation
 * holding those clips, each with a positive length and played once, since code waiting for a
 * looping clip would never go on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/procedural_art.h"
#include "content/templates/effect_templates.h"
#include "content/templates/powerup_templates.h"
#include "platform/animation.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "support/powerup_fixture.h"

namespace {

using PowerupLooks = PowerupTest;

// The clips each template's code waits for: they must be there and must end.
const std::map<std::string, std::vector<std::string>> kClips{
    {"SimpleBomb", {"SimpleBump"}},
    {"CrossBomb", {"CrossBump"}},
    {"ColorBomb", {"ColorBump"}},
    {"RainbowHeart", {"RainbowHeartCrush", "RainbowHeartDestroy"}},
    {"Ladybird", {"LadybirdBump", "LadybirdCrush"}},
    {"CrossCrossMixEffect", {"CrossCrossBump"}},
    {"SimpleCrossMixEffect", {"SimpleCrossBump"}},
    {"SimpleSimpleMixEffect", {"SimpleSimpleBump"}},
    {"Lightning", {"LightningFadeOut"}},
};

// Every power-up and effect shows pictures the game paints, and plays clips that end.
TEST_F(PowerupLooks, PaintedPicturesAndClipsThatEnd) {
  Board({"R"});
  const std::vector<std::string> names = ProceduralArt::AllSpriteNames();
  const std::set<std::string> painted(names.begin(), names.end());
  std::vector<ContentAssistantItem> items = PowerupTemplates();
  for (auto& item : EffectTemplates()) items.push_back(std::move(item));
  int checkedClips = 0;
  for (const ContentAssistantItem& item : items) {
    SCOPED_TRACE(item.name);
    GameObject* object = managers.content->GetItem(item.name);
    for (const SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>(true))
      EXPECT_TRUE(painted.contains(sprite->sprite)) << "no picture \"" << sprite->sprite << "\"";
    for (const ParticleSystem* ps : object->GetComponentsInChildren<ParticleSystem>(true))
      EXPECT_TRUE(painted.contains(ps->sprite)) << "no picture \"" << ps->sprite << "\"";
    for (const auto& [prefix, clips] : kClips) {
      // Keys match the start of a template's name, so one entry such as SimpleBomb covers every
      // template whose name begins with it.
      if (item.name.rfind(prefix, 0) != 0) continue;
      const Animation* anim = object->GetComponent<Animation>();
      ASSERT_NE(anim, nullptr);
      for (const std::string& clip : clips) {
        const AnimationState* state = anim->GetState(clip);
        ASSERT_NE(state, nullptr) << "no clip " << clip;
        EXPECT_EQ(state->clip().wrapMode, WrapMode::Once) << clip << " never ends";
        EXPECT_GT(state->length(), 0) << clip;
        ++checkedClips;
      }
    }
    // Removed at once, so objects of earlier templates don't pile up in the scene.
    scene().DestroyImmediate(object);
  }
  // At least 26 clips: one for each of six templates under the three bomb prefixes, two each for
  // the heart and the ladybird, three for the mixes and one for the bolt. A renamed template would
  // match no key and slip by unchecked without this count.
  EXPECT_GE(checkedClips, 6 * 3 + 4 + 3 + 1);
}

}  // namespace
