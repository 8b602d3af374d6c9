#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "obstacles/block.h"
#include "obstacles/branch.h"
#include "obstacles/jelly.h"
#include "obstacles/weed.h"
#include "platform/scene.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"

// A drawn board with obstacles and jelly under it, and the sounds it played.
//
//   Obstacles({"R R R",
//              "G . G"},     // chips, as in BoardTest
//             {"0 5 0",
//              "0 3 0"},     // block codes: 1..3 block, 4 weed, 5 branch
//             {"0 2 0",
//              "0 0 0"});    // jelly layers; a jelly drawing makes it a jelly level
class ObstacleBoard : public BoardTest {
 protected:
  using BoardTest::BoardTest;

  void SetUp() override {
    BoardTest::SetUp();
    shots_ =
        AudioAssistant::onShot.Add([this](const std::string& sound) { sounds.push_back(sound); });
  }

  // The level of the drawings, before it is built.
  static LevelProfile Drawn(const std::vector<std::string>& chips,
                            const std::vector<std::string>& blocks,
                            const std::vector<std::string>& jellies = {}) {
    LevelProfile level = Layout(chips);
    Codes(blocks, [&](int x, int r, int code) { level.SetBlock(x, r, code); });
    Codes(jellies, [&](int x, int r, int code) { level.SetJelly(x, r, code); });
    if (!jellies.empty()) level.target = FieldTarget::Jelly;
    return level;
  }
  // Builds `level` and puts the drawn chips at rest, also under branches.
  void BuildDrawn(const LevelProfile& level, const std::vector<std::string>& chips) {
    Build(level);
    // A branch always gets a chip of its own; the drawing says which.
    for (Slot* slot : Slot::all)
      if (Chip* chip = slot->GetChip(); chip && dynamic_cast<Branch*>(slot->GetBlock())) {
        chip->ParentRemove();
        scene().DestroyImmediate(chip->gameObject());
      }
    Place(chips);
  }
  void Obstacles(const std::vector<std::string>& chips, const std::vector<std::string>& blocks,
                 const std::vector<std::string>& jellies = {}, bool routines = false) {
    BuildDrawn(Drawn(chips, blocks, jellies), chips);
    Play(routines);
  }

  // One match pass, as the matching loop makes it.
  void Match() { session()->MatchSolutions(session()->FindSolutions()); }
  // A new event: hits after it count again.
  void NextEvent() { session()->EventCounter(); }
  int Played(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  template <class T>
  T* At(int x, int y) {
    return dynamic_cast<T*>(SlotAt(x, y)->GetBlock());
  }
  template <class T>
  int Count() {
    return static_cast<int>(scene().FindObjectsOfType<T>().size());
  }
  int Named(const std::string& name) {
    int n = 0;
    for (GameObject* o : scene().Objects()) n += o->name == name && !o->destroyRequested();
    return n;
  }

  std::vector<std::string> sounds;
  Event<const std::string&>::Subscription shots_;

 private:
  template <class F>
  static void Codes(const std::vector<std::string>& rows, F set) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      std::istringstream in(rows[r]);
      int code = 0;
      for (int x = 0; in >> code; ++x) set(x, r, code);
    }
  }
};
