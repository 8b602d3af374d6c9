/*
 * These tests check that the Escape key, which stands for the back key, clicks the buttons that
 * carry an AndroidBackButton marker. Helpers build a marked button and press or release the key,
 * stepping a frame so the scene sees the change.
 */
#include "screens/android_back_button.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

class BackButtons : public EngineTest {
 protected:
  // A button with a back-key marker that counts its clicks in `clicks`.
  GameObject* MakeBackButton(const std::string& name, int& clicks) {
    GameObject* object = Make(name);
    // The counter is captured by reference, so it must outlive every click on the button.
    object->AddComponent<UIButton>()->onClick.push_back([&clicks] { ++clicks; });
    object->AddComponent<AndroidBackButton>();
    return object;
  }
  void PressBack() {
    driver.backend().PressKey(KeyCode::Escape);
    Step();
  }
  void ReleaseBack() {
    driver.backend().ReleaseKey(KeyCode::Escape);
    Step();
  }
};

TEST_F(BackButtons, EveryActiveMarkerFiresOncePerPressOfTheBackKey) {
  int close = 0, pause = 0, hidden = 0;
  MakeBackButton("ClosePopup", close);
  MakeBackButton("PauseButton", pause);
  MakeBackButton("HiddenButton", hidden)->SetActive(false);
  Step();
  PressBack();
  Step(3);  // held: no new press
  EXPECT_EQ(close, 1);
  EXPECT_EQ(pause, 1);
  EXPECT_EQ(hidden, 0);
  ReleaseBack();
  // A second press counts only because the key was released in between.
  PressBack();
  EXPECT_EQ(close, 2);
}

TEST_F(BackButtons, AButtonThatIsNotInteractableIgnoresTheBackKey) {
  int clicks = 0;
  MakeBackButton("Locked", clicks)->GetComponent<UIButton>()->interactable = false;
  Step();
  PressBack();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
