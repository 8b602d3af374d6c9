#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/headless/headless_driver.h"
#include "platform/math.h"

// Screen centre in pixels of the interface rectangle of the active object `name`.
std::optional<Vector2> ScreenCenterOf(HeadlessDriver& driver, std::string_view name);

// Clicks the button on the active object `name` through the real input path:
// the mouse moves to the centre of its screen rectangle, presses, a frame
// steps, it releases and another frame steps (the click lands in that one).
// Fails, naming the cause, when the object is missing, has no button or
// another element covers its centre.
::testing::AssertionResult ClickButton(HeadlessDriver& driver, std::string_view name);

// The same with a touch of finger 0 instead of the mouse.
::testing::AssertionResult TapButton(HeadlessDriver& driver, std::string_view name);
