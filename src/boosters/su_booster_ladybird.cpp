#include "boosters/su_booster_ladybird.h"

#include <cmath>
#include <string>

#include "board/content_assistant.h"
#include "boosters/booster_support.h"
#include "chips/chip.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "session/session_assistant.h"

Routine SUBoosterLadybird::Wave() {
  co_await BoosterSupport::WaitForStillBoard(0.3f);
  ContentAssistant* content = ContentAssistant::main;
  if (!content) co_return;
  const int colour = Random::Range(0, static_cast<int>(Chip::chipTypes.size()));
  const float a = Random::Range(0.f, 360.f) * Mathf::Deg2Rad;
  GameObject* ladybird =
      content->GetItem("Ladybird" + std::string(Chip::chipTypes[colour]),
                       {kLaunchDistance * std::cos(a), kLaunchDistance * std::sin(a), 0});
  // Not in its birth event, so it takes off at once; with no cell it crushes nothing there.
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  if (Chip* chip = ladybird->GetComponent<Chip>()) chip->DestroyChip();
}
