/*
 * Presses real buttons on a canvas through simulated input and checks what the audio side does.
 * ButtonSound must play a click on its own button only, and MuteIcon must show the sprite that
 * fits the mute setting.
 */
#include "audio/button_sound.h"

#include <gtest/gtest.h>

#include "audio/mute_icon.h"
#include "audio_fixture.h"
#include "platform/canvas.h"
#include "platform/rect_transform.h"
#include "platform/ui_button.h"
#include "support/ui_input.h"

namespace {

class AudioButtons : public AudioTest {
 protected:
  // Runs anew for each test, so `audio` and the canvas exist before the test body. "UIButton" is
  // the sound a ButtonSound with no settings asks for.
  AudioButtons() {
    Create();
    audio->sounds.push_back({"UIButton", {Clip("Click", 0.1f)}});
    canvas = Make("Canvas")->AddComponent<Canvas>();
  }
  GameObject* MakeButton(const std::string& name) {
    GameObject* object = Make(name, canvas->gameObject());
    object->AddComponent<RectTransform>()->sizeDelta = {200, 100};
    object->AddComponent<UIButton>();
    return object;
  }
  Canvas* canvas = nullptr;
};

TEST_F(AudioButtons, AButtonWithAClickSoundPlaysItWhenPressedOthersStaySilent) {
  MakeButton("Play")->AddComponent<ButtonSound>();
  GameObject* silent = MakeButton("Silent");
  // Both buttons are 200 by 100 and would start in the same place. Moving this one 400 up keeps a
  // press on one from landing on the other.
  silent->transform().localPosition = {0, 400, 0};
  Step();
  ASSERT_TRUE(ClickButton(driver, "Play"));
  EXPECT_EQ(Played("Click"), 1);
  ASSERT_TRUE(ClickButton(driver, "Silent"));
  EXPECT_EQ(Played("Click"), 1);
}

TEST_F(AudioButtons, TheMuteIconFollowsTheMuteSetting) {
  GameObject* button = MakeButton("Mute");
  auto* image = button->AddComponent<UIImage>();
  auto* icon = button->AddComponent<MuteIcon>();
  icon->on = "SoundOn";
  icon->off = "SoundOff";
  // The order matters: mute has to flip before the icon reads it, or the icon would show the state
  // from before the press.
  button->GetComponent<UIButton>()->onClick = {[&] { audio->MuteButton(); },
                                               [icon] { icon->UpdateIcon(); }};
  Step();
  icon->UpdateIcon();
  EXPECT_EQ(image->sprite, "SoundOn");
  ASSERT_TRUE(ClickButton(driver, "Mute"));
  EXPECT_TRUE(audio->mute);
  EXPECT_EQ(image->sprite, "SoundOff");
  ASSERT_TRUE(ClickButton(driver, "Mute"));
  EXPECT_EQ(image->sprite, "SoundOn");
}

}  // namespace
