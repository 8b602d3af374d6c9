/*
 * Drives the real pages by clicks and checks what they show: button sounds, the mute icon with its
 * stored setting, and the header of the level list. The fixture starts a game with one small
 * level, and its helpers look objects up by name and turn a missing one into a readable text, so a
 * failed comparison says what was absent. The mute and header tests walk through pages in order,
 * since the objects they look up belong to the page then showing.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "audio/audio_assistant.h"
#include "audio/button_sound.h"
#include "hud/item_counter.h"
#include "platform/game_object.h"
#include "platform/memory_key_value_store.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "profile/live_system_assistant.h"
#include "profile/user_profile.h"
#include "support/game_fixture.h"

namespace {

class HudPages : public GameTest {
 protected:
  void SetUp() override {
    Game({Level({"?g ?g ?g ?g ?g", "?  ?  ?  ?  ?", "?  ?  ?  ?  ?", "?  ?  ?  ?  ?"})});
  }
  // The last text shown under the active object `name`: the value after its caption.
  std::string TextOf(const std::string& name) {
    // Hidden objects are not found, which lets the same name serve on two pages, as with the mute
    // icon. The last text is taken because the caption comes before the value.
    GameObject* object = scene().Find(name);
    if (!object) return "<" + name + " not shown>";
    const auto texts = object->GetComponentsInChildren<UIText>();
    return texts.empty() ? "<no text>" : texts.back()->text;
  }
  std::string MuteSprite() {
    GameObject* icon = scene().Find("MuteIcon");
    return icon ? icon->GetComponent<UIImage>()->sprite : "<no icon>";
  }
  // Reads through a fresh store over the same disk, so it sees what was written and not a value
  // held in memory. -1 means nothing was stored, which differs from a stored 0.
  int64_t StoredMute() const { return MemoryKeyValueStore(disk).GetInt("Mute", -1); }
};

TEST_F(HudPages, EveryButtonOfThePagesClicksAudibly) {
  int buttons = 0;
  for (const UIButton* button : scene().FindObjectsOfType<UIButton>(true)) {
    SCOPED_TRACE(button->gameObject()->name);
    EXPECT_NE(button->GetComponent<ButtonSound>(), nullptr);
    ++buttons;
  }
  // Keeps the loop from passing because it found few buttons or none.
  EXPECT_GT(buttons, 10);
  // Compared with the count after the click, so sounds played earlier do not matter.
  const int before = Played("UIButton");
  ASSERT_TRUE(Click("Level_1"));
  Step();
  EXPECT_EQ(Played("UIButton"), before + 1);
}

TEST_F(HudPages, MuteButtonsOnTheListAndThePauseKeepTheChoiceInTheStore) {
  ASSERT_EQ(MuteSprite(), "music_on");
  ASSERT_TRUE(Click("MuteButton"));
  EXPECT_TRUE(AudioAssistant::main->mute);
  EXPECT_EQ(StoredMute(), 1) << "what the next start reads";
  EXPECT_EQ(MuteSprite(), "music_off");
  ASSERT_TRUE(Start(1));
  // The pause page has its own icon, which must take up the setting made on the list.
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(StepUntilPage("Pause"));
  EXPECT_EQ(MuteSprite(), "music_off") << "the pause page shows the setting of the moment";
  ASSERT_TRUE(Click("MuteButton"));
  EXPECT_FALSE(AudioAssistant::main->mute);
  EXPECT_EQ(StoredMute(), 0);
  EXPECT_EQ(MuteSprite(), "music_on");
}

TEST_F(HudPages, LevelListHeaderShowsLivesTheNextLifeCountdownAndSeeds) {
  profile().SetItem("seed", 120);
  ASSERT_TRUE(Start(1));  // costs a life
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(StepUntilPage("Pause"));
  ASSERT_TRUE(Click("PauseQuitButton"));
  ASSERT_TRUE(StepUntilPage("LevelList"));
  EXPECT_EQ(TextOf("Lives"), "4");
  EXPECT_EQ(TextOf("LivesFull"), "<no text>");
  // The life was lost moments ago, so a countdown from 30 minutes reads 30:00 or 29:something;
  // 28:59 would fail.
  EXPECT_TRUE(std::regex_match(TextOf("NextLiveTimer"), std::regex("(29|30):[0-5][0-9]")))
      << TextOf("NextLiveTimer");
  const GameObject* seeds = scene().Find("LivesAndSeeds");
  ASSERT_NE(seeds, nullptr);
  bool seedCount = false;
  // The object holds several texts; one that reads exactly "120" is enough.
  for (const UIText* text : seeds->GetComponentsInChildren<UIText>())
    seedCount |= text->text == "120";
  EXPECT_TRUE(seedCount);
  LiveSystemAssistant::SetLives(LiveSystemAssistant::lives_limit);
  // No frame is stepped after this, so the header must change within the call. With full lives the
  // countdown is hidden, and Find gives null for it.
  ItemCounter::RefreshAll();
  EXPECT_EQ(TextOf("Lives"), "5");
  EXPECT_EQ(TextOf("LivesFull"), "Full");
  EXPECT_EQ(scene().Find("NextLiveTimer"), nullptr);
}

}  // namespace
