#pragma once

#include <memory>
#include <string>

#include "board/field.h"
#include "platform/component.h"
#include "platform/math.h"

class BlockInterface;
class Chip;
class Jelly;

// The board manager: builds the board of the current level over several
// frames, removes it, and puts new chips of each kind into cells.
class FieldAssistant : public Component {
 public:
  static inline FieldAssistant* main = nullptr;

  // Distance between the centres of neighbouring slots, in world units.
  float slotoffset = 0.7f;
  // The sorting layer of the chips, drawn only inside the board's frame while a board stands.
  std::string chipLayer = "Chips";
  std::unique_ptr<Field> field;

  static int width() { return main && main->field ? main->field->width : 0; }
  static int height() { return main && main->field ? main->field->height : 0; }

  void Awake() override;
  void OnDestroy() override;

  // World position of the slot (x, y); the board is centred on the origin.
  Vector3 SlotPosition(int x, int y) const;

  // Starts the level of LevelProfile::main: burns a life, builds the board, starts the session.
  void StartLevel();
  // Builds the board of LevelProfile::main over several frames.
  Routine CreateField();
  // Destroys the board with everything on it.
  void RemoveField();

  Chip* GetNewSimpleChip(int x, int y, Vector3 position, int id);
  // A plain chip of a random colour in play.
  Chip* GetNewSimpleChip(int x, int y, Vector3 position);
  Chip* GetNewStone(int x, int y, Vector3 position);
  Chip* GetSugarChip(int x, int y, Vector3 position);
  // A power-up of the catalogue entry `powerup`, coloured `id` when the entry is coloured.
  Chip* GetNewBomb(int x, int y, const std::string& powerup, Vector3 position, int id);
  // Replaces the chip of (x, y) by a power-up of its colour.
  Chip* AddPowerup(int x, int y, const std::string& powerup);
  // Puts a power-up on a random plain chip of the board.
  void AddPowerup(const std::string& powerup);

  Jelly* GetJelly(int x, int y) const;
  BlockInterface* GetBlock(int x, int y) const;
  // Sends a hit to the jelly of (x, y).
  void JellyCrush(int x, int y);
  // Hits the obstacle of (x, y) and, with `radius`, its neighbours and the stones beside it.
  void BlockCrush(int x, int y, bool radius, bool force);

 private:
  Routine StartLevelRoutine();
  Routine GenerateSlots();
  // Puts a copy of marker template `name` on `slot`, turned by `rotation` degrees.
  void AddMarker(GameObject& slot, const std::string& name, float rotation);
  // The portal pictures on every teleport's entrance and exit.
  void MarkTeleports();
  // Clips the chips' layer to the cells' bounding rectangle.
  void ClipChipsToBoard() const;
  Routine GenerateBlocks();
  Routine GenerateWalls();
  Routine GenerateJelly();
  Routine GenerateChips();
  Routine GeneratePowerups();
  // Creates template `key`, names it `name` and puts its chip into (x, y).
  Chip* PutChip(int x, int y, const std::string& key, const std::string& name, Vector3 position);
};
