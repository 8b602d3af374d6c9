#include "support/board_input.h"

#include <vector>

#include "audio/audio_assistant.h"
#include "platform/audio_source.h"
#include "platform/scene.h"

::testing::AssertionResult DragChip(HeadlessDriver& driver, int x, int y, Side side,
                                    float fraction) {
  const std::optional<CellDrag> drag = AimCellDrag(driver.engine(), x, y, side, fraction);
  if (drag) {
    DragMouse(driver, drag->from, drag->to);
    return ::testing::AssertionSuccess();
  }
  const std::optional<Vector2> from = CellOnScreen(x, y);
  if (!from)
    return ::testing::AssertionFailure()
           << "no cell (" << x << ", " << y << ") or no board camera to aim at it";
  return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") is off the screen at ("
                                       << from->x << ", " << from->y << ")";
}

AudioAssistant* ListenForSounds(HeadlessDriver& driver, std::initializer_list<std::string> names) {
  GameObject* object = driver.scene().CreateGameObject("AudioAssistant");
  object->AddComponent<AudioSource>();
  object->AddComponent<AudioSource>();
  auto* audio = object->AddComponent<AudioAssistant>();
  for (const std::string& name : names)
    audio->sounds.push_back({name, {AudioClip::Create(name, std::vector<float>(10), 1000)}});
  return audio;
}
