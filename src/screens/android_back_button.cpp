/*
 * Clicks the button found in Awake when Escape goes down; without a button nothing happens.
 */
#include "screens/android_back_button.h"

#include "platform/input.h"

void AndroidBackButton::Awake() {
  button = GetComponent<UIButton>();
}

void AndroidBackButton::Update() {
  if (button && Input::GetKeyDown(KeyCode::Escape)) button->Click();
}
