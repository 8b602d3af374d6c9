/*
 * Places power-ups, jellies and obstacles straight onto a built board and reports what a blast
 * removed. Cells is taken before the blast and Taken afterwards, which compares the two by the
 * chips themselves and not by what fills the cells later. Sounds are gathered from SetUp onwards
 * through a subscription held by the fixture.
 */
#include "support/powerup_fixture.h"

#include <algorithm>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "obstacles/jelly.h"
#include "platform/scene.h"
#include "powerups/ladybird.h"
#include "powerups/lightning.h"
#include "session/session_assistant.h"

void PowerupTest::SetUp() {
  BoardTest::SetUp();
  shots_ =
      AudioAssistant::onShot.Add([this](const std::string& sound) { sounds.push_back(sound); });
}

Chip* PowerupTest::Put(int x, int y, const std::string& name) {
  Chip* chip = fields()->AddPowerup(x, y, name);
  if (chip) Rest(chip);
  return chip;
}

void PowerupTest::SetOff(Chip* chip) {
  session()->EventCounter();
  chip->DestroyChip();
}

PowerupTest::Snapshot PowerupTest::Cells() {
  Snapshot cells;
  for (Slot* slot : Slot::all)
    cells[{slot->x, slot->y}] = {slot->GetChip() != nullptr, slot->GetChip()};
  return cells;
}

std::vector<std::string> PowerupTest::Taken(const Snapshot& before) {
  std::vector<std::string> rows;
  // Goes from the highest y down, so the first string is the top row, as in a drawing.
  for (int y = FieldAssistant::height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < FieldAssistant::width(); ++x) {
      if (x > 0) row += ' ';
      auto found = before.find({x, y});
      if (found == before.end()) {
        row += '#';
        continue;
      }
      const CellChip& cell = found->second;
      const Chip* chip = cell.chip.get();
      // A cell that held a chip since destroyed gives 'x', even if a new chip has fallen into it.
      row += !cell.had ? '-' : (!chip || chip->destroying ? 'x' : 'o');
    }
    rows.push_back(row);
  }
  return rows;
}

Jelly* PowerupTest::AddJelly(int x, int y, int layers) {
  Slot* slot = SlotAt(x, y);
  GameObject* object = scene().CreateGameObject(
      "Jelly_" + std::to_string(x) + "x" + std::to_string(y), slot->gameObject());
  auto* jelly = object->AddComponent<Jelly>();
  jelly->level = layers;
  slot->SetJelly(jelly);
  return jelly;
}

GameObject* PowerupTest::ObstacleObject(int x, int y, const std::string& name) {
  return scene().CreateGameObject(name + "_" + std::to_string(x) + "x" + std::to_string(y),
                                  SlotAt(x, y)->gameObject());
}

void PowerupTest::Link(BlockInterface* obstacle, int x, int y) {
  Slot* slot = SlotAt(x, y);
  // The slot is set before Initialize, since an obstacle may use it there, for example to switch
  // off its gravity.
  obstacle->slot = slot;
  slot->SetBlock(obstacle);
  obstacle->Initialize();
}

std::vector<Lightning*> PowerupTest::Bolts() {
  return scene().FindObjectsOfType<Lightning>();
}

int PowerupTest::Played(const std::string& sound) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}
