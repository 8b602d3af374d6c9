/*
 * Lets tests act on the board as a player would, with the mouse, and gives them sounds to listen
 * for. CellOnScreen turns a cell into a screen point through the board camera, and DragChip checks
 * that point before it drags from there. ListenForSounds is separate and builds an audio assistant
 * with clips under given names.
 */
#include "support/board_input.h"

#include <vector>

#include "audio/audio_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "session/control_assistant.h"

// Empty when the cell, the control assistant or its camera is missing, which DragChip reports as a
// failure.
std::optional<Vector2> CellOnScreen(int x, int y) {
  const Slot* slot = Slot::GetSlot(x, y);
  const ControlAssistant* control = ControlAssistant::main;
  const Camera* camera = control ? control->controlCamera.get() : nullptr;
  if (!slot || !camera) return std::nullopt;
  return camera->WorldToScreenPoint(slot->transform().position()).xy();
}

::testing::AssertionResult DragChip(HeadlessDriver& driver, int x, int y, Side side,
                                    float fraction) {
  const std::optional<Vector2> from = CellOnScreen(x, y);
  if (!from)
    return ::testing::AssertionFailure()
           << "no cell (" << x << ", " << y << ") or no board camera to aim at it";
  const Engine& engine = driver.engine();
  if (from->x < 0 || from->y < 0 || from->x > static_cast<float>(engine.screenWidth) ||
      from->y > static_cast<float>(engine.screenHeight))
    return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") is off the screen at ("
                                         << from->x << ", " << from->y << ")";
  // The length is a share of the screen's height for sideways drags too: 0.1 on a screen 1000 high
  // is 100 pixels.
  const float length = fraction * static_cast<float>(engine.screenHeight);
  const Vector2 step{static_cast<float>(Util::SideOffsetX(side)),
                     static_cast<float>(Util::SideOffsetY(side))};
  DragMouse(driver, *from, *from + step * length);
  return ::testing::AssertionSuccess();
}

AudioAssistant* ListenForSounds(HeadlessDriver& driver, std::initializer_list<std::string> names) {
  GameObject* object = driver.scene().CreateGameObject("AudioAssistant");
  object->AddComponent<AudioSource>();
  object->AddComponent<AudioSource>();
  auto* audio = object->AddComponent<AudioAssistant>();
  // Ten zero samples at a rate of 1000 make a silent clip of a hundredth of a second.
  for (const std::string& name : names)
    audio->sounds.push_back({name, {AudioClip::Create(name, std::vector<float>(10), 1000)}});
  return audio;
}
