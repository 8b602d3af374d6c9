#pragma once

#include <functional>
#include <string>

class GameObject;

// Calls the board makes into the page system, the sounds, the profile, the
// lives and the start-up boosters. Those parts install them when they are
// created; until then the calls do nothing, no panel counts as animating and
// the player has a life to play with.
struct BoardHooks {
  static inline std::function<void(const std::string& page)> showPage;
  static inline std::function<void(const std::string& sound)> shot;
  static inline std::function<int()> panelAnimations;
  static inline std::function<int()> lives;  // the inventory count "live"
  static inline std::function<void()> burnLive;
  static inline std::function<void(GameObject* board)> startUpBoosters;

  static void ShowPage(const std::string& page) {
    if (showPage) showPage(page);
  }
  static void Shot(const std::string& sound) {
    if (shot) shot(sound);
  }
  static int PanelAnimations() { return panelAnimations ? panelAnimations() : 0; }
  static int Lives() { return lives ? lives() : 1; }
  static void BurnLive() {
    if (burnLive) burnLive();
  }
  static void StartUpBoosters(GameObject* board) {
    if (startUpBoosters) startUpBoosters(board);
  }
};
