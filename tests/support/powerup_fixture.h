#pragma once

#include <map>
#include <string>
#include <vector>

#include "obstacles/block_interface.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "support/board_fixture.h"

class Jelly;
class Lightning;

// An obstacle that records its hits.
struct RecordingObstacle : BlockInterface {
  std::vector<bool> hits;  // the force of each hit
  void BlockCrush(bool force) override { hits.push_back(force); }
  bool CanBeCrushedByNearSlot() override { return true; }
};

// A board with the game's power-ups, the sounds played and helpers to set
// power-ups off and see what their blasts took.
//
//   Board({"R G B", "G B R", "B R G"});
//   Chip* bomb = Put(1, 1, "SimpleBomb");
//   auto before = Cells();
//   SetOff(bomb);
//   Settle();
//   EXPECT_EQ(Taken(before), (std::vector<std::string>{"x x x", "x x x", "x x x"}));
class PowerupTest : public BoardTest {
 protected:
  explicit PowerupTest(uint64_t seed = 1) : BoardTest(seed) {}
  void SetUp() override;

  // A power-up of the catalogue kind `name` in place of the chip of (x, y), at rest there.
  Chip* Put(int x, int y, const std::string& name);
  // Destroys the chip in a new event, so a power-up is not protected by its birth.
  void SetOff(Chip* chip);
  struct CellChip {
    bool had = false;
    Ref<Chip> chip;
  };
  using Snapshot = std::map<std::pair<int, int>, CellChip>;
  // The chip of every cell now.
  static Snapshot Cells();
  // The board drawn by what became of the chips of `before`: 'x' destroyed (or being
  // destroyed), 'o' still there, '-' the cell had no chip, '#' no cell.
  static std::vector<std::string> Taken(const Snapshot& before);
  // A jelly of `layers` under (x, y), found by the name the board gives it.
  Jelly* AddJelly(int x, int y, int layers);
  // An obstacle of type T on (x, y), named `name` + "_" + x + "x" + y and linked as the
  // board builder links it (its cell closed to falling chips).
  template <class T = RecordingObstacle>
  T* AddObstacle(int x, int y, const std::string& name = "Obstacle") {
    T* obstacle = ObstacleObject(x, y, name)->template AddComponent<T>();
    Link(obstacle, x, y);
    return obstacle;
  }
  // Every bolt on the board now.
  std::vector<Lightning*> Bolts();
  int Played(const std::string& sound) const;

  std::vector<std::string> sounds;

 private:
  Event<const std::string&>::Subscription shots_;

 private:
  GameObject* ObstacleObject(int x, int y, const std::string& name);
  static void Link(BlockInterface* obstacle, int x, int y);
};
